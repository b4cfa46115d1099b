/*
 * Plays sounds and music through a pool of reusable sources and keeps volume and vibration in step
 * with the stored preferences. The static calls reach the pool through one registered controller
 * held in run-wide state; Initialise registers it, and without it a play request makes no sound. A
 * sound passes a null check and an optional repeat check, then takes an idle source, which is
 * reset, given its clip, volume and pitch, and started. Setting changes are stored first and
 * announced through the events last.
 */
#include "velora/audio/AudioController.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "velora/prefs/PrefsSettings.h"
#include "velora/tween/Tween.h"

#include <algorithm>
#include <functional>

namespace Velora {

Engine::Event<float> AudioController::OnVolumeChanged;
Engine::Event<bool> AudioController::OnVibrationChanged;

namespace {
struct AudioState {
    AudioController* instance = nullptr;
    bool vibrationState = false;
    float volume = 1.0f;
    std::vector<AudioClipRef> musicAudioClips;
    Velora::Sounds sounds;
    Velora::Music music;
    Engine::Ref<Engine::AudioListener> audioListener;
    std::vector<AudioMinDelayData> minDelayQueue;
    Engine::RoutineId cleanupRoutine = 0;

    // The events are static members outside this state, so their listeners have to be dropped by
    // hand when the run ends.
    void OnRunEnd() {
        AudioController::OnVolumeChanged.Clear();
        AudioController::OnVibrationChanged.Clear();
    }
};

AudioState& Audio() {
    return Engine::RunState<AudioState>();
}

// Sources are reused, so the search keeps each at most once per list. One that has played both
// music and sound is in both lists.
void Remember(std::vector<Engine::Ref<Engine::AudioSource>>& list, Engine::AudioSource& source) {
    if (std::find(list.begin(), list.end(), &source) == list.end())
        list.emplace_back(source);
}
} // namespace

AudioController::~AudioController() {
    // A controller whose Initialise returned early isn't registered, and destroying it must leave
    // the one in use alone.
    if (Audio().instance == this)
        Audio().instance = nullptr;
}

void AudioController::Initialise(const AudioSettings* settings, Engine::SceneObject& target) {
    AudioState& s = Audio();
    if (s.instance != nullptr) {
        Engine::Log::Info("[Audio Controller]: Module already exists!");
        return;
    }
    if (settings == nullptr) {
        Engine::Log::Error(
            "[AudioController]: Audio Settings is NULL! Please assign audio settings scriptable on "
            "Audio Controller script.");
        return;
    }
    targetSceneObject = Engine::Ref<Engine::SceneObject>(target);
    s.instance = this;

    s.musicAudioClips = settings->music.Tracks();
    s.sounds = settings->sounds;
    s.music = settings->music;

    audioSources.clear();
    for (int i = 0; i < AUDIO_SOURCES_AMOUNT; ++i)
        AddSource();

    s.vibrationState = PrefsSettings::GetBool(PrefsSettings::Key::Vibration);
    s.volume = PrefsSettings::GetFloat(PrefsSettings::Key::Volume);
    s.cleanupRoutine = Tween::InvokeCoroutine(MinDelayCleanup());
}

// PlaySound tests only whether an entry exists, so this sweep is what ends a hold. With sweeps at
// 10.1, 10.2 and 10.3, an entry ending at 10.25 still blocks at 10.28.
Engine::Routine AudioController::MinDelayCleanup() {
    for (;;) {
        co_await Engine::WaitForSeconds{0.1f};
        const float now = Engine::Time::TimeSinceLevelLoad();
        auto& queue = Audio().minDelayQueue;
        queue.erase(std::remove_if(queue.begin(), queue.end(),
                                   [now](const AudioMinDelayData& d) { return d.enableTime <= now; }),
                    queue.end());
    }
}

void AudioController::CreateAudioListener() {
    AudioState& s = Audio();
    if (s.audioListener)
        return;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    Engine::SceneObject& object = runtime.Scenes().ActiveScene().CreateObject("[AUDIO LISTENER]");
    object.GetTransform().SetPosition(glm::vec3(0.0f));
    runtime.Scenes().DontDestroyOnLoad(object);
    s.audioListener = Engine::Ref<Engine::AudioListener>(object.AddComponent<Engine::AudioListener>());
}

Engine::AudioSource& AudioController::AddSource() {
    Engine::AudioSource& source = targetSceneObject->AddComponent<Engine::AudioSource>();
    SetSourceDefaultSettings(source, AudioType::Sound);
    audioSources.emplace_back(source);
    return source;
}

// References whose source has gone are skipped. When all sources are busy the pool grows and stays
// larger: a fifth sound over four playing ones adds a fifth source, so no playing clip is cut off.
Engine::AudioSource& AudioController::GetAudioSource() {
    for (auto& ref : audioSources)
        if (Engine::AudioSource* source = ref.Get(); source != nullptr && !source->IsPlaying())
            return *source;
    return AddSource();
}

// Undoes what the last use left behind, such as pitch or looping, because pooled sources switch
// between sound and music. The volume restarts at the stored master value.
void AudioController::SetSourceDefaultSettings(Engine::AudioSource& source, AudioType type) {
    source.SetVolume(PrefsSettings::GetFloat(PrefsSettings::Key::Volume));
    source.SetLoop(type == AudioType::Music);
    source.SetClip(nullptr);
    source.SetPitch(1.0f);
    source.SetSpatialBlend(0.0f);
    source.SetMute(false);
    source.SetPlayOnAwake(false);
}

// Hashes the clip's address, not its audio, so the value means nothing once the clip object is
// gone and mustn't be saved.
int32_t AudioController::ClipHash(const AudioClipRef& clip) {
    return static_cast<int32_t>(std::hash<const void*>{}(clip.get()));
}

void AudioController::PlaySound(const AudioClipRef& clip, float volumePercentage, float pitch,
                                float minDelay) {
    if (!clip) {
        Engine::Log::Error("[AudioController]: Audio clip is null");
        return;
    }
    AudioState& s = Audio();
    // With no delay asked for, the queue is neither read nor written, so such a call plays even
    // while the clip is held.
    if (minDelay > 0.0f) {
        const int32_t hash = ClipHash(clip);
        const bool held = std::any_of(s.minDelayQueue.begin(), s.minDelayQueue.end(),
                                      [hash](const AudioMinDelayData& d) { return d.audioHash == hash; });
        if (held)
            return;
        // Reached only when no hold exists, so dropped repeats don't lengthen it.
        s.minDelayQueue.emplace_back(hash, minDelay);
    }
    if (s.instance != nullptr)
        s.instance->Play(clip, volumePercentage, pitch, AudioType::Sound);
}

void AudioController::PlayMusic(const AudioClipRef& clip, float volumePercentage) {
    if (!clip) {
        Engine::Log::Error("[AudioController]: Audio clip is null");
        return;
    }
    if (Audio().instance != nullptr)
        Audio().instance->Play(clip, volumePercentage, 1.0f, AudioType::Music);
}

void AudioController::Play(const AudioClipRef& clip, float volumePercentage, float pitch, AudioType type) {
    Engine::AudioSource& source = GetAudioSource();
    // Has to come first: it clears the clip and would overwrite the volume and pitch set below.
    SetSourceDefaultSettings(source, type);
    source.SetClip(clip);
    // Scales the master volume just applied: 0.8 stored and 0.5 asked for give 0.4.
    source.SetVolume(source.Volume() * volumePercentage);
    source.SetPitch(pitch);
    source.Play();
    Remember(type == AudioType::Music ? activeMusicSources : activeSoundSources, source);
}

void AudioController::PlayRandomMusic() {
    // Empty until Initialise has filled it. An unset track is still an entry, which PlayMusic logs
    // as null.
    const auto& clips = Audio().musicAudioClips;
    if (clips.empty())
        return;
    PlayMusic(clips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))], 1.0f);
}

void AudioController::SetVolume(float volume) {
    AudioState& s = Audio();
    s.volume = volume;
    PrefsSettings::SetFloat(PrefsSettings::Key::Volume, volume);
    if (s.instance != nullptr) {
        // Sources that have never played aren't in these lists; they take the stored volume when
        // Play resets them.
        for (auto* list :
             {&s.instance->activeSoundSources, &s.instance->activeMusicSources, &s.instance->customSources})
            for (auto& ref : *list)
                if (Engine::AudioSource* source = ref.Get())
                    source->SetVolume(volume);
    }
    // Raised last, so listeners already find the new value in the preference, GetVolume and the
    // sources.
    OnVolumeChanged.Raise(volume);
}

float AudioController::GetVolume() {
    return Audio().volume;
}

// A volume of 0 gives -0.00005 and counts as off; 0.01 gives 0.00995 and counts as on.
bool AudioController::IsAudioModuleEnabled() {
    return PrefsSettings::GetFloat(PrefsSettings::Key::Volume) - 0.00005f >= 0.0f;
}

void AudioController::SetVibrationState(bool vibrationState) {
    Audio().vibrationState = vibrationState;
    PrefsSettings::SetBool(PrefsSettings::Key::Vibration, vibrationState);
    OnVibrationChanged.Raise(vibrationState);
}

// The run's copy, which is false until Initialise loads the preference or SetVibrationState sets
// it.
bool AudioController::IsVibrationEnabled() {
    return Audio().vibrationState;
}
bool AudioController::IsVibrationModuleEnabled() {
    return PrefsSettings::GetBool(PrefsSettings::Key::Vibration);
}
const Velora::Sounds& AudioController::Sounds() {
    return Audio().sounds;
}
const Velora::Music& AudioController::Music() {
    return Audio().music;
}
const std::vector<AudioClipRef>& AudioController::MusicAudioClips() {
    return Audio().musicAudioClips;
}
Engine::AudioListener* AudioController::AudioListener() {
    return Audio().audioListener.Get();
}
size_t AudioController::SourcesCount() {
    return Audio().instance != nullptr ? Audio().instance->audioSources.size() : 0;
}
size_t AudioController::MinDelayQueueSize() {
    return Audio().minDelayQueue.size();
}

} // namespace Velora
