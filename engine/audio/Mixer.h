#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

/// The registry of voices (one per audio source) and the mix of the playing ones. The main thread
/// configures and starts voices; a device back-end calls Mix from its audio thread. Shared state is
/// guarded by one mutex held only briefly on either side, and Mix never allocates.
///
/// Who moves the playheads: while a device is attached, Mix does, as it consumes the sound. Without a
/// device (headless), each audio source advances its voice by the frame's unscaled time × pitch, so a
/// one-shot sound stops playing when its clip has run out, exactly as it would be heard.
///
/// Run-scoped: its voices are dropped when the runtime shuts down; the audio thread keeps pulling through
/// the same mixer, so it resets in place.
class Mixer {
public:
    /// A voice handle; a default one refers to nothing.
    struct VoiceId {
        uint32_t index = 0;
        uint32_t generation = 0;
        explicit operator bool() const { return generation != 0; }
    };
    /// What a voice plays and how.
    struct VoiceSettings {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1.0f;
        /// Playback rate: 2 plays twice as fast, an octave up.
        float pitch = 1.0f;
        bool loop = false;
        /// A muted voice goes on in time, silently.
        bool mute = false;
    };

    /// Mixed sound up to this level passes unchanged; above it a soft knee approaches full scale.
    static constexpr float LIMITER_THRESHOLD = 0.8f;

    static Mixer& Get();

    VoiceId AcquireVoice();
    void ReleaseVoice(VoiceId voice);
    /// Replaces a voice's settings; a different clip stops it.
    void Configure(VoiceId voice, const VoiceSettings& settings);
    /// Starts from the beginning (a voice without a clip, or with an empty one, stays silent).
    void Play(VoiceId voice);
    void Stop(VoiceId voice);
    void Pause(VoiceId voice);
    void Resume(VoiceId voice);
    /// Started and neither stopped, paused nor run out.
    bool IsPlaying(VoiceId voice) const;
    bool IsPaused(VoiceId voice) const;
    /// Playhead in seconds of the clip.
    double GetTime(VoiceId voice) const;
    /// Moves the playhead (clamped to the clip).
    void SetTime(VoiceId voice, double seconds);
    /// The frame clock: advances a playing voice by seconds × pitch; ignored while a device is attached.
    void AdvanceClock(VoiceId voice, double seconds);
    /// Number of voices playing now.
    size_t PlayingCount() const;

    /// Listeners alive; with none, Mix renders silence (voices still advance).
    void AddListener();
    void RemoveListener();
    int ListenerCount() const;

    /// Set by a device back-end while it pulls sound through Mix.
    void SetDeviceAttached(bool attached);
    bool DeviceAttached() const;

    /// Renders frames of interleaved float samples: every playing voice at its volume, resampled by
    /// linear interpolation for its pitch and sample rate, then soft-limited. Safe from the audio thread.
    void Mix(float* out, int frames, int channels, int sampleRate);

    /// Frees every voice and forgets the listeners; generations move on, so an old handle stays stale.
    void OnRunEnd();

private:
    struct Voice {
        VoiceSettings settings;
        double position = 0.0;
        uint32_t generation = 1;
        bool inUse = false;
        bool playing = false;
        bool paused = false;
    };

    template <class T> friend T& RunState();
    Mixer() = default;
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    static void MixVoice(Voice& voice, float* out, int frames, int channels, int sampleRate, bool audible);

    mutable std::mutex mutex;
    std::vector<Voice> voices;
    std::vector<uint32_t> freeVoices;
    int listeners = 0;
    bool deviceAttached = false;
};

} // namespace Engine
