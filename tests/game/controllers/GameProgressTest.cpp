#include "content/scenes/CoreServices.h"
#include "content/scenes/GameScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/controllers/GameController.h"
#include "tests/support/TemporaryDataDirectory.h"
#include "velora/audio/AudioController.h"
#include "velora/save/SaveController.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Velora::Tidewatch::GameController;

// One run of the game scene on a headless platform, in the data folder the test provides.
struct GameRun {
    GameRun() : runtime(platform) {
        runtime.Scenes().AddToBuild({"Game",
                                     [](Engine::Scene& scene) {
                                         Velora::Tidewatch::Content::StartCoreServices(scene);
                                         Velora::Tidewatch::Content::BuildGameScene(scene);
                                     },
                                     0.0f});
        runtime.Scenes().OpenFirstScene();
        runtime.Tick(1.0f / 60.0f);
    }
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime;
};

// The source playing the game's music, or null.
Engine::AudioSource* GameMusic(Engine::Runtime& runtime) {
    for (Engine::SceneObject* root : runtime.Scenes().PersistentScene().RootObjects())
        for (Engine::AudioSource* source : root->GetComponentsInChildren<Engine::AudioSource>(true))
            if (source->IsPlaying() && source->Clip() != nullptr &&
                source->Clip() == Velora::AudioController::Music().gameMusic)
                return source;
    return nullptr;
}

TEST(GameProgressTest, MusicPlaysFromTheFirstFrameAtTheStoredVolume) {
    TestSupport::TemporaryDataDirectory folder;
    {
        GameRun first;
        ASSERT_NE(Velora::AudioController::Music().gameMusic, nullptr);
        Engine::AudioSource* music = GameMusic(first.runtime);
        ASSERT_NE(music, nullptr) << "the game's tune plays from the start";
        EXPECT_TRUE(music->Loop());
        EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
        // The player turns the sound off; the choice is kept for the next run.
        Velora::AudioController::SetVolume(0.0f);
        EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    }
    GameRun second;
    Engine::AudioSource* music = GameMusic(second.runtime);
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f) << "the stored volume keeps the music silent";
    Velora::AudioController::SetVolume(1.0f);
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
}

TEST(GameProgressTest, LevelIndexIsWrittenWhenItChangesAndReadByTheNextRun) {
    TestSupport::TemporaryDataDirectory folder;
    {
        GameRun first;
        EXPECT_EQ(GameController::CurrentLevelIndex(), 0) << "a new player starts at the first level";
        first.runtime.SetApplicationFocus(false);
        Velora::SaveController::WaitForWrites();
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save")) << "nothing changed";
        GameController::SetCurrentLevelIndex(3);
        Velora::SaveController::WaitForWrites();
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "save")) << "written without losing focus";
    }
    GameRun second;
    EXPECT_EQ(GameController::CurrentLevelIndex(), 3);
}

TEST(GameProgressTest, AMarkedSaveIsWrittenOnFocusLossOnly) {
    TestSupport::TemporaryDataDirectory folder;
    GameRun run;
    Velora::SaveController::MarkAsSaveIsRequired();
    run.runtime.SetApplicationFocus(true);
    Velora::SaveController::WaitForWrites();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save")) << "regaining focus writes nothing";
    run.runtime.SetApplicationFocus(false);
    Velora::SaveController::WaitForWrites();
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "save"));
}

} // namespace
