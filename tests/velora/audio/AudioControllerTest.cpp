/*
 * Drives the audio controller through its static calls and checks how it grows and reuses sources,
 * holds back quick repeats, carries the volume to music and gates vibration. The fixture opens the
 * preferences and a scene; a test then calls StartAudio, which has the init module create the
 * controller on the initialiser's object. Results are read back from the audio sources on that
 * object, from the captured log, the preference store and the headless platform. Clips end when a
 * test runs enough frames, so clip lengths and frame counts have to agree.
 */
#include "velora/audio/AudioController.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/TemporaryDataDirectory.h"
#include "velora/audio/AudioControllerInitModule.h"
#include "velora/init/Initialiser.h"
#include "velora/prefs/PrefsSettings.h"
#include "velora/tween/Tween.h"
#include "velora/vibration/Vibration.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using Velora::AudioController;

// Makes seconds * 1000 samples at a rate of 1000, so 0.3 gives 300 samples and a clip of 0.3 s.
// The tests count frames against these lengths.
std::shared_ptr<const Engine::AudioClip> Clip(const char* name, float seconds) {
    return std::make_shared<Engine::AudioClip>(
        name, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.1f), 1, 1000);
}

// A loading-scene start-up: tween runner, preferences, then the audio module, on a temporary data folder.
class AudioControllerTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the temporary folder is in place when the
    // preference store opens.
    AudioControllerTest() {
        Engine::PreferenceStore::Open();
        runtime.Scenes().AddToBuild({"Loading", {}, 0});
        runtime.Scenes().OpenFirstScene();
        auto& holder = runtime.Scenes().ActiveScene().CreateObject("Initialiser");
        initialiser = &holder.AddComponent<Velora::Initialiser>();
        holder.AddComponent<Velora::Tween>();
        Velora::Tween::Initialise(300, 30, 0, false);
        prefs->Initialise();
        settings->sounds.coin = Clip("coin", 0.3f);
        settings->sounds.saved = Clip("saved", 0.3f);
        settings->music.gameMusic = Clip("music", 2.0f);
    }
    // Kept out of the constructor so that a test can run with no controller or with one of its
    // own. The module stays in a member because destroying it ends the controller.
    void StartAudio(bool playMusic = false) {
        module = std::make_unique<Velora::AudioControllerInitModule>(settings, playMusic);
        module->CreateComponent(*initialiser);
    }
    // Looks afresh at the sources on the initialiser's object at every call, so sources added
    // later are found too. The pointers are borrowed from the scene.
    std::vector<Engine::AudioSource*> Playing() {
        std::vector<Engine::AudioSource*> out;
        for (auto* s : initialiser->GetSceneObject().GetComponents<Engine::AudioSource>())
            if (s->IsPlaying())
                out.push_back(s);
        return out;
    }

    // Members go in reverse order: the runtime before the platform it refers to, and the data
    // folder last.
    TestSupport::TemporaryDataDirectory dataDirectory;
    Engine::LogCapture logs;
    std::shared_ptr<Velora::PrefsSettings> prefs = std::make_shared<Velora::PrefsSettings>(true, 1.0f);
    std::shared_ptr<Velora::AudioSettings> settings = std::make_shared<Velora::AudioSettings>();
    std::unique_ptr<Velora::AudioControllerInitModule> module;
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime{platform};
    // Owned by the scene object it was added to, so it must not be used once the runtime has gone.
    Velora::Initialiser* initialiser = nullptr;
};

TEST_F(AudioControllerTest, StartsFourSourcesAndAListenerAndGrowsWhenAllAreBusy) {
    StartAudio();
    EXPECT_EQ(AudioController::SourcesCount(), 4u);
    ASSERT_NE(AudioController::AudioListener(), nullptr);
    EXPECT_EQ(AudioController::AudioListener()->GetSceneObject().Name(), "[AUDIO LISTENER]");
    // All five start in the same frame, so none has ended when the fifth finds the four sources
    // busy.
    for (int i = 0; i < 5; ++i)
        AudioController::PlaySound(AudioController::Sounds().coin);
    EXPECT_EQ(Playing().size(), 5u);
    EXPECT_EQ(AudioController::SourcesCount(), 5u) << "a fifth source is made and kept";
    runtime.Run(30, 1.0f / 60.0f);
    EXPECT_TRUE(Playing().empty()) << "0.3 s clips have ended after 0.5 s";
    AudioController::PlaySound(AudioController::Sounds().coin);
    EXPECT_EQ(AudioController::SourcesCount(), 5u) << "free sources are reused";
}

// The clock stands at 0, 0.1, 0.1 and 0.35 s for the four steps, since the advances add up.
TEST_F(AudioControllerTest, MinimumDelayHoldsBackRepeatsUntilTheNextCleanUp) {
    StartAudio();
    struct Step {
        float advance;
        float minDelay;
        size_t expectedPlays;
    };
    const auto coin = AudioController::Sounds().coin;
    const Step steps[] = {
        {0.0f, 0.2f, 1},  // first play goes through
        {0.1f, 0.2f, 1},  // inside 0.2 s: held back
        {0.0f, 0.0f, 2},  // no minimum delay: always plays
        {0.25f, 0.2f, 3}, // past 0.2 s and a clean-up: plays again
    };
    size_t plays = 0;
    for (const Step& s : steps) {
        // Adding 0.5 before the cast rounds to whole frames: 0.1 s gives 6 frames and 0.25 s gives
        // 15.
        runtime.Run(static_cast<int>(s.advance * 60.0f + 0.5f), 1.0f / 60.0f);
        // Counted after the frames have run. The first clip ends at 0.3 s, so at 0.35 s one clip
        // is left and a new play makes two; a count from before the run would already be two and
        // hide that play.
        const size_t before = Playing().size();
        AudioController::PlaySound(coin, 1.0f, 1.0f, s.minDelay);
        plays += Playing().size() > before ? 1 : 0;
        EXPECT_EQ(plays, s.expectedPlays);
    }
}

TEST_F(AudioControllerTest, VolumeReachesPlayingMusicAndPersists) {
    StartAudio(true);
    ASSERT_EQ(Playing().size(), 1u);
    // The same source is held throughout, which shows that a volume change reaches a clip already
    // playing and not just the next one.
    Engine::AudioSource* music = Playing().front();
    EXPECT_TRUE(music->Loop());
    std::vector<float> raised;
    AudioController::OnVolumeChanged.Add([&](float v) { raised.push_back(v); });
    AudioController::SetVolume(0.0f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    EXPECT_FALSE(AudioController::IsAudioModuleEnabled());
    AudioController::SetVolume(1.0f);
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
    EXPECT_TRUE(AudioController::IsAudioModuleEnabled());
    EXPECT_EQ(raised, (std::vector<float>{0.0f, 1.0f}));
    AudioController::SetVolume(0.5f);
    // Read from the store itself rather than the controller, so the key and the stored value are
    // both pinned.
    EXPECT_FLOAT_EQ(Engine::PreferenceStore::GetFloat("settings_Volume"), 0.5f);
}

TEST_F(AudioControllerTest, FailuresAreLoggedAndHarmless) {
    StartAudio();
    AudioController::PlaySound(nullptr);
    EXPECT_EQ(logs.Count("[AudioController]: Audio clip is null", Engine::LogLevel::Error), 1u);
    Velora::AudioController second;
    second.Initialise(settings.get(), initialiser->GetSceneObject());
    EXPECT_EQ(logs.Count("[Audio Controller]: Module already exists!"), 1u);
    EXPECT_EQ(AudioController::SourcesCount(), 4u);
    module.reset();
    // The second controller is still alive here, so a count of zero also shows that its refused
    // initialisation did not put it in the first one's place.
    EXPECT_EQ(AudioController::SourcesCount(), 0u) << "a controller that has gone is no longer used";
    // Nothing is asserted afterwards: returning normally with no controller is the whole check.
    AudioController::PlaySound(settings->sounds.coin);
}

TEST_F(AudioControllerTest, MissingSettingsLeaveTheControllerUnset) {
    Velora::AudioController controller;
    controller.Initialise(nullptr, initialiser->GetSceneObject());
    EXPECT_EQ(logs.Count("[AudioController]: Audio Settings is NULL!", Engine::LogLevel::Error), 1u);
    EXPECT_EQ(AudioController::SourcesCount(), 0u);
}

TEST_F(AudioControllerTest, VibrationOnlyOnAPhoneWithVibrationOn) {
    StartAudio();
    struct Case {
        bool phone;
        bool vibration;
        size_t expected;
    };
    const Case cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}, {false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phone " << c.phone << " vibration " << c.vibration);
        // The platform's count runs on across the rows, so each row compares with its own starting
        // value.
        const uint64_t before = platform.VibrationCount();
        platform.SetIsPhonePlatform(c.phone);
        AudioController::SetVibrationState(c.vibration);
        Velora::Vibration::Vibrate(Velora::VibrationIntensity::Hard);
        EXPECT_EQ(platform.VibrationCount() - before, c.expected);
        // On a row that expects nothing, the last entry would be one left by an earlier row.
        if (c.expected > 0) {
            EXPECT_EQ(platform.Vibrations().back(), 15);
        }
    }
    // The last row switches vibration off, so reordering the cases can change this expected text.
    EXPECT_EQ(Engine::PreferenceStore::GetString("settings_Vibration"), "False");
}

} // namespace
