#include "content/scenes/GameRuntime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Runtime.h"
#include "game/controllers/GameController.h"
#include "tests/support/TemporaryDataDirectory.h"
#include "velora/save/SaveController.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Velora::Tidewatch::GameController;

// One run of the game scene on a headless platform, in the data folder the test provides.
struct GameRun {
    GameRun() { runtime.Tick(1.0f / 60.0f); }
    Engine::HeadlessPlatform platform;
    Velora::Tidewatch::Content::GameRuntime game{platform};
    Engine::Runtime& runtime = game.Runtime();
};

TEST(GameProgressTest, LevelIndexIsWrittenOnFocusLossAndReadByTheNextRun) {
    TestSupport::TemporaryDataDirectory folder;
    {
        GameRun first;
        EXPECT_EQ(GameController::CurrentLevelIndex(), 0) << "a new player starts at the first level";
        GameController::SetCurrentLevelIndex(3);
        first.runtime.SetApplicationFocus(false);
        Velora::SaveController::WaitForWrites();
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save"))
            << "nothing marked the save as required";
        Velora::SaveController::MarkAsSaveIsRequired();
        first.runtime.SetApplicationFocus(true);
        Velora::SaveController::WaitForWrites();
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save")) << "regaining focus writes nothing";
        first.runtime.SetApplicationFocus(false);
        Velora::SaveController::WaitForWrites();
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "save"));
    }
    GameRun second;
    EXPECT_EQ(GameController::CurrentLevelIndex(), 3);
}

} // namespace
