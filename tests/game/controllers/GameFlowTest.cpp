#include "engine/runtime/Log.h"
#include "game/controllers/GameController.h"
#include "game/controllers/LevelController.h"
#include "game/ui/UIComplete.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/UIPersistent.h"
#include "game/ui/mainmenu/UIMainMenu.h"
#include "tests/support/GameWorld.h"
#include "velora/currencies/CurrenciesController.h"
#include "velora/currencies/Currency.h"
#include "velora/save/SaveController.h"
#include "velora/save/SimpleIntSave.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

enum class Outcome { Won, Lost, Playing };

// What the save file holds once every write handed off has landed: the level index and the coins.
struct Stored {
    int levelIndex;
    int coins;
};

Stored ReadStored() {
    GlobalSave stored = SaveController::GetGlobalSave();
    return {stored.GetSaveObject<SimpleIntSave>("Level Number")->Value(),
            stored.GetSaveObject<Currency::Save>("currency:0")->Amount()};
}

// Plays the sample level of an index to an outcome, with 4 coins counted as picked of 4 in the level.
void Reach(GameWorld& world, int index, Outcome outcome) {
    world.Play(index);
    // As long as a level takes at the least: the main menu has gone.
    world.Seconds(1.0f);
    LevelController::SetTotalCoinsPerLevel(4);
    LevelController::SetCoinsPickedAmount(4);
    if (outcome == Outcome::Won)
        world.Game().LevelComplete(2);
    else if (outcome == Outcome::Lost)
        world.Game().LevelFailed();
    world.Frames(1);
}

TEST(GameFlow, ClosingOperationsMoveTheIndexPayOnlyAWinAndComeBackToTheMainMenu) {
    struct Case {
        std::string name;
        Outcome outcome;
        std::function<void(GameController&)> close;
        int indexAfter;
        int coinsPaid;
        bool gamePageStays;
    };
    // Level index 2 is played in each case; a win has already moved the index on to 3. After a loss the
    // game page stays under the main menu, as it stayed under the failed page.
    const Case cases[] = {
        {"complete page closed", Outcome::Won, [](GameController& g) { g.OnLevelCompletePanelClosed(); }, 3,
         4, false},
        {"replay", Outcome::Won, [](GameController& g) { g.OnReplayButtonPressed(); }, 2, 0, false},
        {"failed page closed", Outcome::Lost, [](GameController& g) { g.OnLevelFailedPanelClosed(); }, 2, 0,
         true},
        {"skipped after a loss", Outcome::Lost, [](GameController& g) { g.OnSuccessfullySkippedLevel(); }, 3,
         0, true},
        {"skipped while playing", Outcome::Playing, [](GameController& g) { g.SkipLevelFromGameplay(); }, 3,
         0, false},
    };
    for (const Case& c : cases) {
        GameWorld world;
        Reach(world, 2, c.outcome);
        const int balance = CurrenciesController::Get(CurrencyType::Coins);
        c.close(world.Game());
        world.Seconds(1.0f);
        EXPECT_EQ(GameController::CurrentLevelIndex(), c.indexAfter) << c.name;
        EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins) - balance, c.coinsPaid) << c.name;
        // Written without the game losing focus: nothing waits to be saved.
        EXPECT_FALSE(SaveController::IsSaveRequired()) << c.name;
        EXPECT_EQ(ReadStored().levelIndex, c.indexAfter) << c.name;
        EXPECT_EQ(ReadStored().coins, balance + c.coinsPaid) << c.name;
        EXPECT_TRUE(GameWorld::IsDisplayed<UIMainMenu>()) << c.name;
        EXPECT_TRUE(GameWorld::IsDisplayed<UIPersistent>()) << c.name;
        EXPECT_FALSE(world.Won() || world.Lost()) << c.name;
        EXPECT_EQ(GameWorld::IsDisplayed<UIGame>(), c.gamePageStays) << c.name;
        EXPECT_EQ(LevelController::CoinsPickedAmount(), 0) << c.name << ": the level loaded afresh";
        EXPECT_TRUE(world.Boat().IsOnTheStartPoint()) << c.name;
    }
}

TEST(GameFlow, EveryChangeOfTheLevelIndexIsSavedAtOnce) {
    struct Case {
        std::string name;
        Outcome outcome;
        std::function<void(GameController&)> change;
        int indexAfter;
    };
    // Level index 2 is played in each case; the replay comes after a win, which moved the index to 3.
    const Case cases[] = {
        {"won", Outcome::Playing, [](GameController& g) { g.LevelComplete(3); }, 3},
        {"replay after a win", Outcome::Won, [](GameController& g) { g.OnReplayButtonPressed(); }, 2},
        {"skipped after a loss", Outcome::Lost, [](GameController& g) { g.OnSuccessfullySkippedLevel(); }, 3},
        {"skipped while playing", Outcome::Playing, [](GameController& g) { g.SkipLevelFromGameplay(); }, 3},
        {"first level", Outcome::Playing, [](GameController&) { GameController::FirstLevelDev(); }, 0},
        {"next level", Outcome::Playing, [](GameController&) { GameController::NextLevelDev(); }, 3},
        {"previous level", Outcome::Playing, [](GameController&) { GameController::PrevLevelDev(); }, 1},
        {"set", Outcome::Playing, [](GameController&) { GameController::SetCurrentLevelIndex(7); }, 7},
    };
    for (const Case& c : cases) {
        GameWorld world;
        Reach(world, 2, c.outcome);
        ASSERT_EQ(ReadStored().levelIndex, GameController::CurrentLevelIndex()) << c.name;
        Engine::LogCapture logs;
        c.change(world.Game());
        EXPECT_EQ(GameController::CurrentLevelIndex(), c.indexAfter) << c.name;
        // The writer logs the save once its file is in place.
        SaveController::WaitForWrites();
        EXPECT_FALSE(SaveController::IsSaveRequired()) << c.name << ": the save was asked for";
        EXPECT_EQ(logs.Count("[Save Controller]: Game is saved!"), 1u) << c.name;
        EXPECT_EQ(ReadStored().levelIndex, c.indexAfter) << c.name;
    }
}

TEST(GameFlow, SettingTheSameLevelIndexWritesNothing) {
    GameWorld world;
    world.Load(2);
    Engine::LogCapture logs;
    GameController::SetCurrentLevelIndex(2);
    EXPECT_FALSE(logs.Contains("Game is saved!"));
    EXPECT_FALSE(SaveController::IsSaveRequired());
}

TEST(GameFlow, DeveloperJumpsKeepTheIndexAboveZero) {
    struct Case {
        int from;
        void (*jump)();
        int to;
    };
    GameWorld world;
    const int levels = world.Game().levelsDatabase.LevelsAmount();
    const Case cases[] = {{3, GameController::FirstLevelDev, 0},
                          {3, GameController::NextLevelDev, 4},
                          {3, GameController::PrevLevelDev, 2},
                          {1, GameController::PrevLevelDev, levels},
                          {0, GameController::PrevLevelDev, levels}};
    for (const Case& c : cases) {
        world.Load(c.from);
        c.jump();
        world.Frames(1);
        EXPECT_EQ(GameController::CurrentLevelIndex(), c.to) << "from " << c.from;
        EXPECT_TRUE(GameWorld::IsDisplayed<UIMainMenu>());
    }
}

} // namespace
} // namespace Velora::Tidewatch
