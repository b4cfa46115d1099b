/*
 * Runs the whole game on a headless platform, one run after another over the same temporary data
 * folder, to check what a run leaves for the next: the level index and the sound volume. A GameRun
 * in an inner scope or helper ends before the next is built, so the later one starts from what the
 * earlier one wrote. The folder is created ahead of the runs that use it and outlives them. The
 * controllers are reached through statics, which act on the run alive at that moment, so the tests
 * keep to one run at a time.
 */
#include "content/scenes/GameRuntime.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/controllers/GameController.h"
#include "game/controllers/LevelController.h"
#include "game/levels/LevelsDatabase.h"
#include "game/ui/UIPersistent.h"
#include "tests/support/TemporaryDataDirectory.h"
#include "velora/audio/AudioController.h"
#include "velora/save/SaveController.h"
#include "velora/ui/UIController.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using Velora::Tidewatch::GameController;
using Velora::Tidewatch::LevelController;

// Members are built in the order they are declared: the platform, the game that takes it, then the
// reference into that game. The constructor body runs after all three, so a frame has already
// passed when a test first looks at the game.
struct GameRun {
    GameRun() { runtime.Tick(1.0f / 60.0f); }
    Engine::HeadlessPlatform platform;
    Velora::Tidewatch::Content::GameRuntime game{platform};
    Engine::Runtime& runtime = game.Runtime();
};

// Stores a level index the way a finished run does, for the next run to read.
void StoreLevelIndex(int32_t index) {
    GameRun run;
    GameController::SetCurrentLevelIndex(index);
    // Setting the index that is already current writes nothing, so the mark makes sure the focus
    // loss below has something to write for every value stored.
    Velora::SaveController::MarkAsSaveIsRequired();
    run.runtime.SetApplicationFocus(false);
    // Without the wait the next run could look for the file before it is in place.
    Velora::SaveController::WaitForWrites();
}

std::string LevelLabel() {
    return Velora::UIController::GetPage<Velora::Tidewatch::UIPersistent>()->levelText->GetText();
}

// Counts the entries of every level other than Plain, so an unexpected warning fails a test just
// as an error does.
size_t Problems(const Engine::LogCapture& log) {
    size_t count = 0;
    for (const Engine::LogEntry& entry : log.Entries())
        count += entry.level != Engine::LogLevel::Plain ? 1 : 0;
    return count;
}

// The level played is the one the database gives for the index.
bool PlaysLevelOfIndex(int32_t index) {
    // No database, or no level for the index, gives false instead of a dereferenced null.
    const Velora::Tidewatch::LevelsDatabase* database = Velora::Tidewatch::LevelsDatabase::Data();
    const Velora::Tidewatch::Level* level = database != nullptr ? database->GetLevelByIndex(index) : nullptr;
    return level != nullptr && *level == LevelController::CurrentLevel();
}

// The source playing the game's music, or null.
Engine::AudioSource* GameMusic(Engine::Runtime& runtime) {
    // Only the persistent scene is searched. The null check on the clip keeps a playing source
    // without a clip from matching when gameMusic itself is null.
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
    // GameMusic accepts only a playing source, so finding one here shows that volume 0 silences
    // the music without stopping it.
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
        // Losing focus writes a pending save; with nothing pending it must not even create the
        // file. The wait makes sure that a write, had there been one, would be seen.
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

TEST(GameProgressTest, AStoredLevelIndexOutOfRangeOpensALevelAndTheGameGoesOnFromIt) {
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t stored;
        int32_t opened;
        // The label shows the index plus one: MAX - 1 gives 2147483647, and MAX, whose successor
        // does not fit in the type, shows the same number.
        const char* label;
        // The win moves the index on by one and the skip by one more: a stored -1 opens 0, then
        // gives 1 and 2. At the top both stay at MAX.
        int32_t afterWin;
        int32_t afterSkip;
        // Errors logged about the stored index. The same number is expected of all problems in the
        // run, so the win and the skip may add none.
        size_t errors;
    };
    // A negative index would open an empty sea that every skip only moves toward 0; the highest one
    // would overflow on the next win.
    const Case cases[] = {{MAX, MAX, "LEVEL 2147483647", MAX, MAX, 0},
                          {MAX - 1, MAX - 1, "LEVEL 2147483647", MAX, MAX, 0},
                          {-1, 0, "LEVEL 1", 1, 2, 1},
                          {std::numeric_limits<int32_t>::min(), 0, "LEVEL 1", 1, 2, 1}};
    for (const Case& c : cases) {
        TestSupport::TemporaryDataDirectory folder;
        StoreLevelIndex(c.stored);
        // The capture begins after the storing run has ended and before the tested run is built,
        // because a bad index is reported while the game starts.
        Engine::LogCapture log;
        GameRun run;
        EXPECT_EQ(GameController::CurrentLevelIndex(), c.opened) << c.stored;
        EXPECT_TRUE(PlaysLevelOfIndex(c.opened)) << c.stored;
        EXPECT_EQ(LevelLabel(), c.label) << c.stored;
        EXPECT_EQ(log.Count("[Game Controller]: stored level index " + std::to_string(c.stored),
                            Engine::LogLevel::Error),
                  c.errors)
            << c.stored;

        GameController::Instance()->LevelComplete(3);
        // The win has already moved the index; closing the page loads the level that belongs to
        // it, which the next checks compare.
        GameController::Instance()->OnLevelCompletePanelClosed();
        EXPECT_EQ(GameController::CurrentLevelIndex(), c.afterWin) << c.stored;
        EXPECT_TRUE(PlaysLevelOfIndex(c.afterWin)) << c.stored;
        GameController::Instance()->StartGame();
        GameController::Instance()->SkipLevelFromGameplay();
        EXPECT_EQ(GameController::CurrentLevelIndex(), c.afterSkip) << c.stored;
        EXPECT_TRUE(PlaysLevelOfIndex(c.afterSkip)) << c.stored;
        EXPECT_EQ(Problems(log), c.errors) << c.stored;
    }
}

TEST(GameProgressTest, StepsOfTheLevelIndexStayWithinItsRange) {
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    TestSupport::TemporaryDataDirectory folder;
    GameRun run;
    Engine::LogCapture log;
    GameController::SetCurrentLevelIndex(MAX);
    GameController::NextLevelDev();
    EXPECT_EQ(GameController::CurrentLevelIndex(), MAX);
    GameController::Instance()->OnSuccessfullySkippedLevel();
    EXPECT_EQ(GameController::CurrentLevelIndex(), MAX);
    EXPECT_EQ(LevelLabel(), "LEVEL 2147483647");
    // A replay never leaves the index below the first level.
    GameController::SetCurrentLevelIndex(0);
    // A replay steps the index back by one, as after a win that moved it on, 3 back to 2. Pressed
    // at 0, the step has to stop there instead of giving -1.
    GameController::Instance()->OnReplayButtonPressed();
    EXPECT_EQ(GameController::CurrentLevelIndex(), 0);
    EXPECT_TRUE(PlaysLevelOfIndex(0));
    EXPECT_EQ(Problems(log), 0u);
}

TEST(GameProgressTest, AMarkedSaveIsWrittenOnFocusLossOnly) {
    TestSupport::TemporaryDataDirectory folder;
    GameRun run;
    // The mark only makes a save pending. Focus is regained first and lost second, so the file
    // that appears at the end can only come from the loss.
    Velora::SaveController::MarkAsSaveIsRequired();
    run.runtime.SetApplicationFocus(true);
    Velora::SaveController::WaitForWrites();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save")) << "regaining focus writes nothing";
    run.runtime.SetApplicationFocus(false);
    Velora::SaveController::WaitForWrites();
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "save"));
}

} // namespace
