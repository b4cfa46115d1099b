/*
 * Gives a scene component one mixer voice for its whole life. The setters store a value in a local
 * copy of the settings and push the whole copy to the mixer, while playback calls go straight to
 * the voice. Update feeds the voice frame time, which the mixer ignores while a device is
 * attached.
 */
#include "engine/audio/AudioSource.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
float Clamped(float value, float low, float high) {
    // std::clamp would let NaN through, so non-finite input becomes the low bound; even positive
    // infinity gives volume 0, not 1.
    return std::isfinite(value) ? std::clamp(value, low, high) : low;
}
} // namespace

// No push is needed here: a newly acquired voice has the same default settings as this source.
AudioSource::AudioSource() : voice(Mixer::Get().AcquireVoice()) {}

AudioSource::~AudioSource() {
    Mixer::Get().ReleaseVoice(voice);
}

void AudioSource::Push() {
    Mixer::Get().Configure(voice, settings);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    settings.clip = std::move(clip);
    Push();
}

void AudioSource::SetVolume(float value) {
    settings.volume = Clamped(value, 0.0f, 1.0f);
    Push();
}

void AudioSource::SetPitch(float value) {
    settings.pitch = Clamped(value, 0.0f, 3.0f);
    Push();
}

void AudioSource::SetLoop(bool value) {
    settings.loop = value;
    Push();
}

void AudioSource::SetMute(bool value) {
    settings.mute = value;
    Push();
}

void AudioSource::SetSpatialBlend(float value) {
    // The mixer's voice settings have no field for this, so nothing is pushed.
    spatialBlend = Clamped(value, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    playFrame = Time::FrameCount();
    Mixer::Get().Play(voice);
}

void AudioSource::Stop() {
    Mixer::Get().Stop(voice);
}

void AudioSource::Pause() {
    Mixer::Get().Pause(voice);
}

void AudioSource::UnPause() {
    Mixer::Get().Resume(voice);
}

bool AudioSource::IsPlaying() const {
    return Mixer::Get().IsPlaying(voice);
}

float AudioSource::GetTime() const {
    return static_cast<float>(Mixer::Get().GetTime(voice));
}

void AudioSource::SetTime(float seconds) {
    Mixer::Get().SetTime(voice, seconds);
}

void AudioSource::OnEnable() {
    if (playOnAwake && settings.clip != nullptr)
        Play();
}

void AudioSource::OnDisable() {
    // Stopping also rewinds, so a later enable does not continue from the old playhead.
    Stop();
}

void AudioSource::Update() {
    // The frame that started the sound does not count toward it, wherever in the frame it started.
    if (playFrame != Time::FrameCount())
        Mixer::Get().AdvanceClock(voice, Time::UnscaledDeltaTime());
}

} // namespace Engine
