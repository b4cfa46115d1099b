/*
 * Mixes sounds by arithmetic: each Add call sums one layer of sine or noise into a mono float
 * buffer whose length is fixed at construction. Times in seconds become sample counts first, and a
 * sample past the end goes back to the front of a wrapping buffer or is dropped from a one-shot.
 * Layers add up with no limit on their level, so ScaleToPeak belongs after the last of them.
 * ToClip ends the work, because it gives the samples away.
 */
#include "content/sound/SynthBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Velora::Tidewatch::Content {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double RATE = SynthBuffer::SAMPLE_RATE;
// A one-shot's end fades: long enough to round off any cut, short enough not to be heard.
constexpr double EDGE_FADE_IN = 0.0005;
constexpr double EDGE_FADE_OUT = 0.005;

// Multiplies out[0, length) by half a cosine rising from 0 towards 1 (or falling from 1 to 0), the
// cosine run by recurrence so a long ramp costs no cos() per sample.
void RampInto(double* out, size_t length, bool falling) {
    // An empty ramp has no step; without this return the division below would be by zero.
    if (length == 0)
        return;
    const double step = PI / static_cast<double>(length);
    const double k = 2.0 * std::cos(step);
    // The recurrence is cos(a + step) = 2 cos(step) cos(a) - cos(a - step). It starts at angle 0,
    // so the value before that is cos(-step), which equals cos(step). A rise of length 4
    // multiplies by 0, 0.146, 0.5 and 0.854, one step short of 1.
    double previous = std::cos(step);
    double current = 1.0;
    for (size_t n = 0; n < length; ++n) {
        const double rise = 0.5 - 0.5 * current;
        out[n] *= falling ? 1.0 - rise : rise;
        const double next = k * current - previous;
        previous = current;
        current = next;
    }
}

// Rises from 0 to 1 over length samples along half a cosine.
double RaisedCosine(size_t i, size_t length) {
    // Also covers length 0, so a zero attack starts at full level and nothing is divided by zero.
    if (i >= length)
        return 1.0;
    return 0.5 - 0.5 * std::cos(PI * static_cast<double>(i) / static_cast<double>(length));
}

size_t Samples(double seconds) {
    // Rounds to the nearest sample: 0.0005 s gives 24. Negative times and NaN fail the comparison
    // and give 0, which keeps the unsigned result from wrapping round.
    return seconds > 0.0 ? static_cast<size_t>(std::llround(seconds * RATE)) : 0;
}

} // namespace

// At least one sample is kept even for a zero length, since the wrapping code takes remainders by
// the size.
SynthBuffer::SynthBuffer(double seconds, bool wrapping)
    : samples(std::max<size_t>(Samples(seconds), 1), 0.0f), wraps(wrapping) {}

void SynthBuffer::Add(size_t start, size_t offset, double value) {
    size_t i = start + offset;
    if (i >= samples.size()) {
        if (!wraps)
            return;
        // A remainder, not one subtraction, because a long sound may run round the loop several
        // times.
        i %= samples.size();
    }
    samples[i] += static_cast<float>(value);
}

void SynthBuffer::AddNote(double start, double frequency, float amplitude, double length,
                          const Timbre& timbre) {
    const size_t first = Samples(start);
    if (!wraps && first >= samples.size())
        return;
    const size_t hold = Samples(length);
    const size_t release = std::max<size_t>(Samples(timbre.release), 1);
    // The release follows the hold: 0.1 s held with a 0.05 s release is 4800 + 2400 = 7200
    // samples.
    const size_t total = hold + release;
    // Every partial shares the rise and the release; only their decay differs.
    shape.assign(total, 1.0);
    // An attack longer than the hold runs on into the release. RampInto multiplies, so the two
    // ramps combine there instead of one replacing the other.
    const size_t attack = std::min(Samples(timbre.attack), total);
    RampInto(shape.data(), attack, false);
    RampInto(shape.data() + hold, release, true);
    // The early return above guarantees that first lies inside a one-shot, so this subtraction
    // cannot underflow.
    const size_t count = wraps ? total : std::min(total, samples.size() - first);
    // Each partial is a sine by the two-term recurrence, starting at phase 0, so there is no sin() per
    // sample; the partials run side by side because each one's recurrence waits on its last step.
    struct Oscillator {
        double k;
        double previous;
        double current;
        double level;
        double fall;
    };
    std::array<Oscillator, std::tuple_size_v<decltype(timbre.partials)>> oscillators{};
    size_t used = 0;
    for (const Timbre::Partial& partial : timbre.partials) {
        const double hz = frequency * partial.ratio;
        // Partials at or above half the rate would fold back as noise.
        if (partial.gain == 0.0f || !(hz > 0.0) || hz >= RATE / 2.0)
            continue;
        const double w = 2.0 * PI * hz / RATE;
        // The sine recurrence starts from sin(-w) and sin(0). The last value is the decay per
        // sample, which brings the level to 1/e after decay * decayScale seconds.
        oscillators[used++] = {2.0 * std::cos(w), -std::sin(w), 0.0,
                               static_cast<double>(amplitude) * static_cast<double>(partial.gain),
                               std::exp(-1.0 / (timbre.decay * partial.decayScale * RATE))};
    }
    // A start beyond the end of a loop is brought back inside it; for a one-shot this changes
    // nothing.
    size_t i = first % samples.size();
    for (size_t n = 0; n < count; ++n) {
        double sum = 0.0;
        for (size_t p = 0; p < used; ++p) {
            Oscillator& o = oscillators[p];
            sum += o.level * o.current;
            const double next = o.k * o.current - o.previous;
            o.previous = o.current;
            o.current = next;
            o.level *= o.fall;
        }
        samples[i] += static_cast<float>(sum * shape[n]);
        if (++i == samples.size())
            i = 0;
    }
}

void SynthBuffer::AddGlide(double start, double length, double fromHz, double toHz, float amplitude,
                           double attack, double decay) {
    const size_t first = Samples(start);
    const size_t total = Samples(length);
    if (total == 0 || !(fromHz > 0.0) || !(toHz > 0.0))
        return;
    const size_t rise = Samples(attack);
    const size_t fadeLength = std::max<size_t>(total / 5, 1);
    const size_t fadeStart = total - fadeLength;
    const double fall = std::exp(-1.0 / (decay * RATE));
    // The constant ratio between neighbouring steps: a glide from 400 to 800 Hz passes about 566
    // Hz halfway, equal musical intervals in equal times.
    const double sweep = std::exp(std::log(toHz / fromHz) / static_cast<double>(total));
    double level = amplitude;
    double phase = 0.0;
    double step = 2.0 * PI * fromHz / RATE;
    for (size_t n = 0; n < total; ++n) {
        double envelope = level * RaisedCosine(n, rise);
        if (n >= fadeStart)
            envelope *= 1.0 - RaisedCosine(n - fadeStart, fadeLength);
        Add(first, n, envelope * std::sin(phase));
        // The phase is accumulated rather than worked out from time and pitch, so the wave stays
        // continuous while its frequency changes.
        phase += step;
        step *= sweep;
        level *= fall;
    }
}

void SynthBuffer::AddNoise(double start, double length, float amplitude, double decay, float smoothing,
                           uint32_t seed) {
    const size_t first = Samples(start);
    const size_t total = Samples(length);
    const size_t rise = Samples(EDGE_FADE_IN);
    const size_t fadeLength = std::max<size_t>(total / 4, 1);
    // With no samples fadeLength is still 1; the min keeps the subtraction from going below zero.
    const size_t fadeStart = total - std::min(fadeLength, total);
    const double fall = std::exp(-1.0 / (decay * RATE));
    const double smooth = std::clamp(static_cast<double>(smoothing), 0.01, 1.0);
    // Xorshift never leaves state 0, which would make the noise a constant, so seed 0 is swapped
    // for a fixed nonzero one.
    uint32_t state = seed == 0 ? 0x6D2B79F5u : seed;
    double level = amplitude;
    double filtered = 0.0;
    for (size_t n = 0; n < total; ++n) {
        // xorshift32: the same burst for the same seed everywhere.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state onto -1 to 1.
        const double white = static_cast<double>(state) / 2147483647.5 - 1.0;
        // A one-pole low-pass: each sample moves by the share smooth towards the new noise. Small
        // values sound duller and also quieter.
        filtered += smooth * (white - filtered);
        double envelope = level * RaisedCosine(n, rise);
        if (n >= fadeStart)
            envelope *= 1.0 - RaisedCosine(n - fadeStart, fadeLength);
        Add(first, n, envelope * filtered);
        level *= fall;
    }
}

float SynthBuffer::Peak() const {
    float peak = 0.0f;
    for (const float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

void SynthBuffer::ScaleToPeak(float peak) {
    const float current = Peak();
    // Silence has no peak to scale from, so it stays as it is.
    if (!(current > 0.0f))
        return;
    const float gain = peak / current;
    for (float& s : samples)
        s *= gain;
}

std::shared_ptr<const Engine::AudioClip> SynthBuffer::ToClip(std::string name) && {
    // A loop gets no edge fades, as they would leave a dip at the join on every turn.
    if (!wraps) {
        const size_t in = std::min(Samples(EDGE_FADE_IN), samples.size());
        const size_t out = std::min(Samples(EDGE_FADE_OUT), samples.size());
        for (size_t i = 0; i < in; ++i)
            samples[i] *= static_cast<float>(RaisedCosine(i, in));
        // The very last sample lands on silence.
        for (size_t i = 0; i < out; ++i)
            samples[samples.size() - 1 - i] *= static_cast<float>(RaisedCosine(i, out - 1));
    }
    return std::make_shared<const Engine::AudioClip>(std::move(name), std::move(samples), 1, SAMPLE_RATE);
}

double SynthBuffer::NoteFrequency(int midiNote) {
    // Twelve semitones double the frequency: note 57 gives 220 Hz and note 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, static_cast<double>(midiNote - 69) / 12.0);
}

} // namespace Velora::Tidewatch::Content
