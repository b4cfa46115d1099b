#include "content/sound/SoundEffects.h"

#include "content/sound/SynthBuffer.h"

#include <array>

namespace Velora::Tidewatch::Content {

namespace {

// Wood: a bright, quickly damped mode over a lower, slightly longer one, inharmonic like a block.
constexpr Timbre WOOD{{{{1.0, 1.0f, 1.0}, {2.43, 0.45f, 0.5}, {0.52, 0.35f, 1.6}}}, 0.0005, 0.011, 0.02};
// A chime: near-harmonic partials that fade faster the higher they are.
constexpr Timbre CHIME{
    {{{1.0, 1.0f, 1.0}, {2.0, 0.35f, 0.6}, {3.0, 0.12f, 0.4}, {4.16, 0.07f, 0.3}}}, 0.002, 0.18, 0.15};
constexpr Timbre PLUCK{{{{1.0, 1.0f, 1.0}, {2.0, 0.4f, 0.5}, {3.0, 0.15f, 0.35}}}, 0.003, 0.25, 0.15};
// A soft brass: many partials with a slower rise.
constexpr Timbre BRASS{
    {{{1.0, 1.0f, 1.0}, {2.0, 0.55f, 0.8}, {3.0, 0.35f, 0.6}, {4.0, 0.2f, 0.5}, {5.0, 0.1f, 0.4}}},
    0.015,
    0.9,
    0.25};
// Odd partials like a soft triangle wave, with a slightly detuned twin that beats slowly.
constexpr Timbre SOFT_REED{
    {{{1.0, 1.0f, 1.0}, {1.004, 0.3f, 1.0}, {3.0, 0.11f, 0.7}, {5.0, 0.04f, 0.5}}}, 0.02, 0.8, 0.2};

struct Step {
    double start;
    int note;
    double length;
    float amplitude;
};

template <size_t N> void Play(SynthBuffer& buffer, const std::array<Step, N>& steps, const Timbre& timbre) {
    for (const Step& s : steps)
        buffer.AddNote(s.start, SynthBuffer::NoteFrequency(s.note), s.amplitude, s.length, timbre);
}

} // namespace

std::shared_ptr<const Engine::AudioClip> SoundEffects::ButtonClick() {
    SynthBuffer buffer(0.08, false);
    buffer.AddNote(0.0, 1400.0, 1.0f, 0.045, WOOD);
    buffer.AddNoise(0.0, 0.012, 0.45f, 0.003, 0.35f, 0xC11C4u);
    buffer.ScaleToPeak(0.26f);
    return std::move(buffer).ToClip("ButtonClick");
}

std::shared_ptr<const Engine::AudioClip> SoundEffects::Coin() {
    // B5 then E6: a rising fourth that still sounds right when a burst of coins raises its pitch.
    SynthBuffer buffer(0.5, false);
    buffer.AddNote(0.0, SynthBuffer::NoteFrequency(83), 0.8f, 0.08, CHIME);
    buffer.AddNote(0.08, SynthBuffer::NoteFrequency(88), 1.0f, 0.25, CHIME);
    buffer.ScaleToPeak(0.30f);
    return std::move(buffer).ToClip("Coin");
}

std::shared_ptr<const Engine::AudioClip> SoundEffects::Saved() {
    // C major up the chord to the octave, the top note ringing.
    constexpr std::array<Step, 5> steps{{{0.0, 72, 0.12, 0.8f},
                                         {0.075, 76, 0.12, 0.85f},
                                         {0.15, 79, 0.12, 0.9f},
                                         {0.225, 84, 0.3, 1.0f},
                                         {0.225, 96, 0.3, 0.15f}}};
    SynthBuffer buffer(0.7, false);
    Play(buffer, steps, PLUCK);
    buffer.ScaleToPeak(0.32f);
    return std::move(buffer).ToClip("Saved");
}

std::shared_ptr<const Engine::AudioClip> SoundEffects::Drown() {
    // Bubbles whose pitch rises as each one rings, each lower than the last as it sinks, over a falling
    // low tone.
    struct Bubble {
        double start;
        double hertz;
    };
    constexpr std::array<Bubble, 5> bubbles{
        {{0.0, 260.0}, {0.13, 210.0}, {0.24, 175.0}, {0.38, 140.0}, {0.5, 115.0}}};
    SynthBuffer buffer(0.85, false);
    for (const Bubble& b : bubbles)
        buffer.AddGlide(b.start, 0.09, b.hertz, b.hertz * 1.8, 1.0f, 0.004, 0.035);
    buffer.AddGlide(0.0, 0.8, 160.0, 70.0, 0.35f, 0.03, 0.5);
    buffer.ScaleToPeak(0.34f);
    return std::move(buffer).ToClip("Drown");
}

std::shared_ptr<const Engine::AudioClip> SoundEffects::Complete() {
    // Three pick-up notes into a held C major chord with the fifth on top.
    constexpr std::array<Step, 7> steps{{{0.0, 67, 0.09, 0.7f},
                                         {0.1, 72, 0.09, 0.75f},
                                         {0.2, 76, 0.09, 0.8f},
                                         {0.3, 79, 0.7, 1.0f},
                                         {0.3, 60, 0.7, 0.45f},
                                         {0.3, 64, 0.7, 0.45f},
                                         {0.3, 67, 0.7, 0.45f}}};
    SynthBuffer buffer(1.3, false);
    Play(buffer, steps, BRASS);
    buffer.ScaleToPeak(LOUDEST_PEAK);
    return std::move(buffer).ToClip("Complete");
}

std::shared_ptr<const Engine::AudioClip> SoundEffects::Failed() {
    // Down through C minor: G, E flat, D, and a long C.
    constexpr std::array<Step, 4> steps{
        {{0.0, 67, 0.25, 1.0f}, {0.28, 63, 0.25, 0.95f}, {0.56, 62, 0.25, 0.9f}, {0.84, 60, 0.6, 0.9f}}};
    SynthBuffer buffer(1.7, false);
    Play(buffer, steps, SOFT_REED);
    buffer.ScaleToPeak(0.32f);
    return std::move(buffer).ToClip("Failed");
}

std::shared_ptr<const Engine::AudioClip> SoundEffects::Crash() {
    // A low wooden knock with a crack of noise, the splash's hiss, then a falling gurgle as the hull
    // goes under.
    SynthBuffer buffer(1.1, false);
    buffer.AddNote(0.0, 180.0, 1.0f, 0.09, WOOD);
    buffer.AddNote(0.0, 118.0, 0.7f, 0.14, WOOD);
    buffer.AddNoise(0.0, 0.05, 0.8f, 0.02, 0.5f, 0xC4A54u);
    buffer.AddNoise(0.04, 0.45, 0.55f, 0.16, 0.22f, 0x5B1A5u);
    struct Bubble {
        double start;
        double hertz;
    };
    constexpr std::array<Bubble, 4> bubbles{{{0.3, 230.0}, {0.45, 185.0}, {0.58, 150.0}, {0.72, 120.0}}};
    for (const Bubble& b : bubbles)
        buffer.AddGlide(b.start, 0.09, b.hertz, b.hertz * 1.7, 0.6f, 0.004, 0.035);
    buffer.ScaleToPeak(LOUDEST_PEAK);
    return std::move(buffer).ToClip("Crash");
}

} // namespace Velora::Tidewatch::Content
