/*
 * Holds the voices in one vector and mixes the playing ones into a device's buffer. Callers name a
 * voice by index and generation, and Find resolves that handle under the mutex before the voice is
 * touched. The playhead code leans on two rules: a playing voice has a clip with frames, and its
 * position, counted in clip frames, stays below the clip's length. AdvanceClock moves that
 * position only while no device is attached; Mix moves it whenever it renders.
 */
#include "engine/audio/Mixer.h"

#include "engine/runtime/RunState.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Reserved up front so that ordinary play never grows the voice list.
constexpr size_t RESERVED_VOICES = 64;
// A playhead this close to the end (in sample frames) has reached it; float frame times add up to a
// hair under the clip's length.
constexpr double END_SLACK = 1e-3;

// Bends only the part above the threshold, along a tanh curve that starts at slope 1 and levels
// off at full scale. A sum of 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.95; the sign is restored
// last.
float Limit(float x) {
    const float magnitude = std::fabs(x);
    if (magnitude <= Mixer::LIMITER_THRESHOLD)
        return x;
    constexpr float headroom = 1.0f - Mixer::LIMITER_THRESHOLD;
    const float limited =
        Mixer::LIMITER_THRESHOLD + headroom * std::tanh((magnitude - Mixer::LIMITER_THRESHOLD) / headroom);
    return std::copysign(limited, x);
}
} // namespace

Mixer& Mixer::Get() {
    return RunState<Mixer>();
}

void Mixer::OnRunEnd() {
    std::lock_guard lock(mutex);
    // Generations move on so that a handle from the old run never reaches a voice of the new one.
    for (uint32_t i = 0; i < voices.size(); ++i) {
        Voice& v = voices[i];
        // Idle slots are already in freeVoices; listing one twice would hand the same voice to two
        // owners.
        if (v.inUse) {
            v = Voice{{}, 0.0, v.generation + 1, false, false, false};
            freeVoices.push_back(i);
        }
    }
    // The device flag is left as it is, since the audio thread keeps pulling through this mixer.
    listeners = 0;
}

// The caller must hold the mutex and drop the pointer with it, because AcquireVoice may grow the
// vector and move the voices. A default handle fails at once, as its generation is 0 and voices
// start at 1.
Mixer::Voice* Mixer::Find(VoiceId id) {
    if (!id || id.index >= voices.size())
        return nullptr;
    Voice& v = voices[id.index];
    return v.inUse && v.generation == id.generation ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const {
    return const_cast<Mixer*>(this)->Find(id);
}

Mixer::VoiceId Mixer::AcquireVoice() {
    std::lock_guard lock(mutex);
    if (voices.capacity() < RESERVED_VOICES)
        voices.reserve(RESERVED_VOICES);
    uint32_t index;
    if (!freeVoices.empty()) {
        index = freeVoices.back();
        freeVoices.pop_back();
    } else {
        index = static_cast<uint32_t>(voices.size());
        voices.emplace_back();
    }
    Voice& v = voices[index];
    v.inUse = true;
    // A reused slot keeps the generation its release gave it. Slot 0 is first handed out as {0, 1}
    // and after a release as {0, 2}, so the old handle no longer matches.
    return VoiceId{index, v.generation};
}

void Mixer::ReleaseVoice(VoiceId id) {
    std::lock_guard lock(mutex);
    // A stale handle, such as one held across OnRunEnd, finds nothing, so its slot is not freed a
    // second time.
    if (Voice* v = Find(id)) {
        *v = Voice{{}, 0.0, v->generation + 1, false, false, false};
        freeVoices.push_back(id.index);
    }
}

void Mixer::Configure(VoiceId id, const VoiceSettings& settings) {
    std::lock_guard lock(mutex);
    Voice* v = Find(id);
    if (v == nullptr)
        return;
    // Clips are compared by pointer. A volume or pitch change keeps the playhead, but a new clip
    // must reset it, as the old position could lie past the end of a shorter one.
    if (v->settings.clip != settings.clip) {
        v->playing = false;
        v->paused = false;
        v->position = 0.0;
    }
    v->settings = settings;
}

void Mixer::Play(VoiceId id) {
    std::lock_guard lock(mutex);
    Voice* v = Find(id);
    if (v == nullptr)
        return;
    v->position = 0.0;
    v->paused = false;
    // AdvanceClock and MixVoice use the clip without checking it and take fmod by its length, so
    // an absent or empty clip must not count as playing.
    v->playing = v->settings.clip != nullptr && v->settings.clip->Frames() > 0;
}

void Mixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex);
    if (Voice* v = Find(id)) {
        v->playing = false;
        v->paused = false;
        v->position = 0.0;
    }
}

void Mixer::Pause(VoiceId id) {
    std::lock_guard lock(mutex);
    if (Voice* v = Find(id); v != nullptr && v->playing)
        v->paused = true;
}

void Mixer::Resume(VoiceId id) {
    std::lock_guard lock(mutex);
    if (Voice* v = Find(id))
        v->paused = false;
}

bool Mixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex);
    const Voice* v = Find(id);
    return v != nullptr && v->playing && !v->paused;
}

bool Mixer::IsPaused(VoiceId id) const {
    std::lock_guard lock(mutex);
    const Voice* v = Find(id);
    return v != nullptr && v->playing && v->paused;
}

double Mixer::GetTime(VoiceId id) const {
    std::lock_guard lock(mutex);
    const Voice* v = Find(id);
    if (v == nullptr || v->settings.clip == nullptr)
        return 0.0;
    return v->position / v->settings.clip->SampleRate();
}

void Mixer::SetTime(VoiceId id, double seconds) {
    std::lock_guard lock(mutex);
    Voice* v = Find(id);
    if (v == nullptr || v->settings.clip == nullptr || !std::isfinite(seconds))
        return;
    const auto frames = static_cast<double>(v->settings.clip->Frames());
    // The last allowed position is the start of the final frame, 99 for a clip of 100 frames, so
    // MixVoice can index from it. The inner max keeps the upper bound from falling below 0 for an
    // empty clip.
    v->position = std::clamp(seconds * v->settings.clip->SampleRate(), 0.0, std::max(frames - 1.0, 0.0));
}

void Mixer::AdvanceClock(VoiceId id, double seconds) {
    std::lock_guard lock(mutex);
    Voice* v = Find(id);
    // Written as a negated comparison so that a NaN time is refused along with zero and negative
    // ones.
    if (deviceAttached || v == nullptr || !v->playing || v->paused || !(seconds > 0.0))
        return;
    const AudioClip& clip = *v->settings.clip;
    const auto frames = static_cast<double>(clip.Frames());
    // At 44100 Hz and pitch 2, half a second adds 0.5 * 2 * 44100 = 44100 frames, a full second of
    // the clip.
    v->position += seconds * v->settings.pitch * clip.SampleRate();
    if (v->position < frames - END_SLACK)
        return;
    if (v->settings.loop) {
        // A position just short of the end survives fmod unchanged, so the check after it sends
        // that case to 0 as well.
        v->position = std::fmod(v->position, frames);
        if (v->position > frames - END_SLACK)
            v->position = 0.0;
    } else {
        v->playing = false;
        v->position = 0.0;
    }
}

size_t Mixer::PlayingCount() const {
    std::lock_guard lock(mutex);
    return static_cast<size_t>(std::count_if(
        voices.begin(), voices.end(), [](const Voice& v) { return v.inUse && v.playing && !v.paused; }));
}

void Mixer::AddListener() {
    std::lock_guard lock(mutex);
    ++listeners;
}

void Mixer::RemoveListener() {
    std::lock_guard lock(mutex);
    // OnRunEnd zeroes the count, so a removal arriving later must not make it negative: the next
    // listener would only bring it back to 0, and the mix would stay silent.
    listeners = std::max(listeners - 1, 0);
}

int Mixer::ListenerCount() const {
    std::lock_guard lock(mutex);
    return listeners;
}

void Mixer::SetDeviceAttached(bool attached) {
    std::lock_guard lock(mutex);
    deviceAttached = attached;
}

bool Mixer::DeviceAttached() const {
    std::lock_guard lock(mutex);
    return deviceAttached;
}

void Mixer::Mix(float* out, int frames, int channels, int sampleRate) {
    if (out == nullptr || frames <= 0 || channels <= 0)
        return;
    const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(channels);
    // Cleared before the rate check, so a bad sample rate yields silence instead of leftover data,
    // and because voices add to the buffer.
    std::fill(out, out + count, 0.0f);
    if (sampleRate <= 0)
        return;

    std::lock_guard lock(mutex);
    for (Voice& v : voices)
        if (v.inUse && v.playing && !v.paused)
            MixVoice(v, out, frames, channels, sampleRate, listeners > 0 && !v.settings.mute);
    for (size_t i = 0; i < count; ++i)
        out[i] = Limit(out[i]);
}

// Runs with the mutex held by Mix. An inaudible voice skips the sampling but still moves its
// playhead, so it can end or loop unheard.
void Mixer::MixVoice(Voice& v, float* out, int frames, int channels, int sampleRate, bool audible) {
    const AudioClip& clip = *v.settings.clip;
    const std::span<const float> samples = clip.Samples();
    const size_t clipFrames = clip.Frames();
    const auto clipChannels = static_cast<size_t>(clip.Channels());
    const auto length = static_cast<double>(clipFrames);
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device steps by 0.5.
    const double step = static_cast<double>(v.settings.pitch) * clip.SampleRate() / sampleRate;
    const float gain = v.settings.volume;

    for (int f = 0; f < frames; ++f) {
        if (audible) {
            // Position 2.25 gives frame 2 and fraction 0.25, so the sample is three quarters frame
            // 2 and one quarter frame 3.
            const auto i0 = static_cast<size_t>(v.position);
            const auto frac = static_cast<float>(v.position - static_cast<double>(i0));
            // Past the last frame a one-shot holds it; a loop reads on from the start.
            const size_t i1 = i0 + 1 < clipFrames ? i0 + 1 : (v.settings.loop ? 0 : i0);
            auto at = [&](size_t ch) {
                const float a = samples[i0 * clipChannels + ch];
                return a + (samples[i1 * clipChannels + ch] - a) * frac;
            };
            float* frame = out + static_cast<size_t>(f) * static_cast<size_t>(channels);
            if (clipChannels == 1) {
                const float s = at(0) * gain;
                for (int ch = 0; ch < channels; ++ch)
                    frame[ch] += s;
            } else if (channels == 1) {
                // Halving the sum keeps two full-scale channels from doubling in level.
                frame[0] += 0.5f * (at(0) + at(1)) * gain;
            } else {
                frame[0] += at(0) * gain;
                frame[1] += at(1) * gain;
            }
        }
        v.position += step;
        if (v.position >= length) {
            if (!v.settings.loop) {
                v.playing = false;
                v.position = 0.0;
                return;
            }
            // A single step can exceed the length of a very short clip, so fmod is used where one
            // subtraction might not be enough.
            v.position = std::fmod(v.position, length);
        }
    }
}

} // namespace Engine
