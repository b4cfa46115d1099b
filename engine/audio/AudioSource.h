#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>

namespace Engine {

/// Plays a clip through the mixer, at a volume and pitch, once or looping. Everything plays as 2D
/// sound: the spatial blend is kept for the back-ends but not applied. Disabling the component or its
/// object stops the sound. Without an audio device the source moves its own playhead by each frame's
/// unscaled time, so a one-shot sound stops playing when its clip has run out.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return settings.clip; }
    /// A different clip stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return settings.volume; }
    /// Clamped to [0, 1].
    void SetVolume(float value);
    float Pitch() const { return settings.pitch; }
    /// Clamped to [0, 3].
    void SetPitch(float value);
    bool Loop() const { return settings.loop; }
    void SetLoop(bool value);
    bool Mute() const { return settings.mute; }
    void SetMute(bool value);
    /// 0 plays fully 2D, 1 fully 3D (clamped to [0, 1]).
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value);
    /// Plays when the component is enabled.
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    /// Plays the clip from the start; a disabled source is logged and stays silent.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    /// Playhead in seconds.
    float GetTime() const;
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Push();

    Mixer::VoiceId voice;
    Mixer::VoiceSettings settings;
    float spatialBlend = 0.0f;
    bool playOnAwake = true;
    int64_t playFrame = -1;
};

} // namespace Engine
