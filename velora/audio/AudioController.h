#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"
#include "velora/audio/AudioMinDelayData.h"
#include "velora/audio/AudioSettings.h"

#include <vector>

namespace Engine {
class AudioListener;
class AudioSource;
class SceneObject;
} // namespace Engine

namespace Velora {

/// Plays the game's sounds and music through a few reusable sources, keeps the master volume and the
/// vibration switch (both persisted as preference settings) and holds back rapid repeats of a sound.
class AudioController {
public:
    enum class AudioType { Music = 0, Sound = 1 };
    static constexpr int AUDIO_SOURCES_AMOUNT = 4;

    AudioController() = default;
    /// Stops being the controller in use, so that nothing plays through it once it has gone.
    ~AudioController();
    AudioController(const AudioController&) = delete;
    AudioController& operator=(const AudioController&) = delete;

    /// Becomes the controller in use: sources on targetSceneObject, volume and vibration from the
    /// preferences, and the minimum-delay clean-up every 0.1 s.
    void Initialise(const AudioSettings* settings, Engine::SceneObject& targetSceneObject);

    /// Creates the "[AUDIO LISTENER]" object kept across scene loads, once.
    static void CreateAudioListener();
    /// Plays a one-shot sound; with minDelay > 0 a repeat of the clip within minDelay seconds is dropped.
    static void PlaySound(const AudioClipRef& clip, float volumePercentage = 1.0f, float pitch = 1.0f,
                          float minDelay = 0.0f);
    static void PlayMusic(const AudioClipRef& clip, float volumePercentage = 1.0f);
    static void PlayRandomMusic();

    static void SetVolume(float volume);
    static float GetVolume();
    /// True when the stored volume is at least 0.00005.
    static bool IsAudioModuleEnabled();
    static void SetVibrationState(bool vibrationState);
    static bool IsVibrationEnabled();
    /// The stored vibration preference.
    static bool IsVibrationModuleEnabled();

    static const Velora::Sounds& Sounds();
    static const Velora::Music& Music();
    static const std::vector<AudioClipRef>& MusicAudioClips();
    static Engine::AudioListener* AudioListener();
    /// Number of general-purpose sources (grows with the most sounds that overlapped).
    static size_t SourcesCount();
    /// Entries waiting in the minimum-delay queue.
    static size_t MinDelayQueueSize();

    static Engine::Event<float> OnVolumeChanged;
    static Engine::Event<bool> OnVibrationChanged;

private:
    Engine::AudioSource& GetAudioSource();
    Engine::AudioSource& AddSource();
    static void SetSourceDefaultSettings(Engine::AudioSource& source, AudioType type);
    static Engine::Routine MinDelayCleanup();
    static int32_t ClipHash(const AudioClipRef& clip);
    void Play(const AudioClipRef& clip, float volumePercentage, float pitch, AudioType type);

    Engine::Ref<Engine::SceneObject> targetSceneObject;
    std::vector<Engine::Ref<Engine::AudioSource>> audioSources;
    std::vector<Engine::Ref<Engine::AudioSource>> activeSoundSources;
    std::vector<Engine::Ref<Engine::AudioSource>> activeMusicSources;
    std::vector<Engine::Ref<Engine::AudioSource>> customSources;
};

} // namespace Velora
