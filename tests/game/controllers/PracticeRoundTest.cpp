/*
 * Drives whole games through GameWorld to check the rounds started from the map on a level already
 * passed, and the star record behind them. PlayFromMap starts such a round, LevelComplete, a skip
 * or a panel callback ends it, and the tests then read best stars, coins, the practice index and
 * the current index through static controller calls. A practice round may raise the stars and pay
 * coins, but it must leave the current level index where it was. A GameWorld has to exist before
 * any of that state is asked for.
 */
#include "content/ContentDirectory.h"
#include "game/levels/LevelStrokeFile.h"
#include "game/ui/mainmenu/UIMainMenu.h"
#include "tests/support/GameWorld.h"
#include "velora/currencies/CurrenciesController.h"
#include "velora/save/SaveController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

int32_t Coins() {
    return CurrenciesController::Get(CurrencyType::Coins);
}

// The first level, from the given one on, with coins enough that a third of them is at least one.
int32_t LevelWithCoins(GameWorld& world, int32_t from) {
    for (int32_t index = from; index < world.Game().levelsDatabase.LevelsAmount(); ++index) {
        // The coin count is readable only for the loaded level, so the search loads as it goes. It
        // leaves the found level loaded; a caller that wants another one must load it afterwards.
        world.Load(index);
        if (LevelController::TotalCoinsPerLevel() >= 3)
            return index;
    }
    return -1;
}

// Wins the loaded level in play with its stars and every coin picked, then closes the complete page.
void WinWithAllCoins(GameWorld& world, int32_t stars) {
    // Set before the win is declared, so that the payout measured by the caller rests on the full
    // coin count.
    LevelController::SetCoinsPickedAmount(LevelController::TotalCoinsPerLevel());
    world.Game().LevelComplete(stars);
    world.Game().OnLevelCompletePanelClosed();
    world.Seconds(1.0f);
}

TEST(PracticeRoundTest, WinsInPlayRecordTheBestStarsAndNeverLowerThem) {
    GameWorld world;
    world.Play(0);
    world.Game().LevelComplete(2);
    EXPECT_EQ(GameController::BestStars(0), 2);
    world.Game().OnReplayButtonPressed();
    world.Seconds(1.0f);
    world.Game().StartGame();
    world.Game().LevelComplete(1);
    EXPECT_EQ(GameController::BestStars(0), 2) << "a worse win keeps the best";
    world.Game().OnReplayButtonPressed();
    world.Seconds(1.0f);
    world.Game().StartGame();
    world.Game().LevelComplete(3);
    EXPECT_EQ(GameController::BestStars(0), 3);
    EXPECT_EQ(GameController::BestStars(1), 0);
}

TEST(PracticeRoundTest, PaysOnlyForImprovedStarsAndKeepsTheLevelIndex) {
    GameWorld world;
    const int32_t practice = LevelWithCoins(world, 0);
    ASSERT_GE(practice, 0);
    // A level counts as practice only while it lies below the current one. This index must exist
    // in the database too, since its level is dereferenced in the checks.
    const int32_t current = practice + 2;
    world.Load(current);
    const int32_t coinsOfLevel = [&] {
        world.Load(practice);
        return LevelController::TotalCoinsPerLevel();
    }();
    world.Load(current);

    struct Round {
        const char* name;
        int32_t stars;
        int32_t paid;
        int32_t best;
    };
    // The rounds share one world and depend on their order, because a round starts from the best
    // stars left by the earlier ones. A new star is worth a third of the coins, in integer
    // division: with 4 coins the first star pays 4 / 3 = 1, and going from one star to three pays
    // 4 * 2 / 3 = 2.
    const std::vector<Round> rounds = {
        {"one star of none", 1, coinsOfLevel / 3, 1},
        {"the same star again", 1, 0, 1},
        {"two stars more", 3, coinsOfLevel * 2 / 3, 3},
        {"a worse round", 2, 0, 3},
    };
    for (const Round& r : rounds) {
        ASSERT_TRUE(world.Game().PlayFromMap(practice)) << r.name;
        world.Frames(1);
        EXPECT_EQ(GameController::PracticeLevelIndex(), practice) << r.name;
        // Read once the round is running, so the difference covers the win alone.
        const int32_t before = Coins();
        WinWithAllCoins(world, r.stars);
        EXPECT_EQ(Coins() - before, r.paid) << r.name;
        EXPECT_EQ(GameController::BestStars(practice), r.best) << r.name;
        EXPECT_EQ(GameController::CurrentLevelIndex(), current) << r.name;
        EXPECT_EQ(GameController::PracticeLevelIndex(), -1) << r.name << ": back to the current level";
        // The index alone would not show that the loaded level itself was switched back.
        EXPECT_EQ(LevelController::CurrentLevel(), *world.Game().levelsDatabase.GetLevelByIndex(current))
            << r.name;
        EXPECT_TRUE(GameWorld::IsDisplayed<UIMainMenu>()) << r.name;
    }
}

TEST(PracticeRoundTest, EndingAPracticeRoundOtherwiseKeepsTheLevelIndex) {
    struct Ending {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing and get the world
        // as their argument.
        void (*end)(GameWorld&);
    };
    const std::vector<Ending> endings = {
        {"lost", [](GameWorld& w) { w.Game().OnLevelFailedPanelClosed(); }},
        {"skipped after losing", [](GameWorld& w) { w.Game().OnSuccessfullySkippedLevel(); }},
        {"skipped in play", [](GameWorld& w) { w.Game().SkipLevelFromGameplay(); }},
        {"won, then replayed and won",
         [](GameWorld& w) {
             w.Game().LevelComplete(2);
             w.Game().OnReplayButtonPressed();
             w.Seconds(1.0f);
             EXPECT_EQ(GameController::PracticeLevelIndex(), 1) << "the replay is the practice level";
             w.Game().StartGame();
             w.Game().LevelComplete(3);
             w.Game().OnLevelCompletePanelClosed();
         }},
    };
    for (const Ending& e : endings) {
        // A fresh world for each ending keeps the stars and level of one from reaching the next.
        GameWorld world;
        world.Load(4);
        ASSERT_TRUE(world.Game().PlayFromMap(1)) << e.name;
        world.Seconds(0.5f);
        e.end(world);
        world.Seconds(1.0f);
        EXPECT_EQ(GameController::CurrentLevelIndex(), 4) << e.name;
        EXPECT_EQ(GameController::PracticeLevelIndex(), -1) << e.name;
        EXPECT_EQ(LevelController::CurrentLevel(), *world.Game().levelsDatabase.GetLevelByIndex(4)) << e.name;
    }
}

TEST(PracticeRoundTest, RefusesLockedLevelsAndPlaysTheCurrentOneAsUsual) {
    GameWorld world;
    world.Load(2);
    // With level 2 current, 3 is the first locked index. -1 doubles as the value for "no
    // practice", so it must be refused rather than taken for a level.
    for (const int32_t locked : {3, 10, -1}) {
        EXPECT_FALSE(GameController::IsUnlocked(locked)) << locked;
        EXPECT_FALSE(world.Game().PlayFromMap(locked)) << locked;
        EXPECT_EQ(GameController::PracticeLevelIndex(), -1) << locked;
        EXPECT_FALSE(world.Controller().IsInputActive()) << locked << ": nothing started";
    }
    ASSERT_TRUE(world.Game().PlayFromMap(2));
    world.Frames(1);
    EXPECT_EQ(GameController::PracticeLevelIndex(), -1) << "the current level is ordinary play";
    // An ordinary win moves the current index from 2 to 3 at once, before the complete page is
    // closed.
    world.Game().LevelComplete(3);
    EXPECT_EQ(GameController::CurrentLevelIndex(), 3);
    EXPECT_EQ(GameController::BestStars(2), 3);
}

TEST(PracticeRoundTest, ShippedProofsEarnThreeStarsThatOutliveARestart) {
    TestSupport::TemporaryDataDirectory folder;
    {
        // The folder outlives both worlds, and the inner scope destroys the first before the
        // second is built, which plays the part of a restart.
        GameWorld world(GameWorld::InCallersDataDirectory{});
        for (int32_t index = 0; index < 3; ++index) {
            // File names count from 01 and indexes from 0, so index 2 reads level03.json.
            const std::string name = "level0" + std::to_string(index + 1) + ".json";
            const Engine::Result<LevelStroke> proof = LevelStrokeFile::Read(
                Content::ContentDirectory::SourceFolder() / "levels" / "solutions" / name);
            ASSERT_TRUE(proof.Ok()) << name;
            world.Play(index);
            world.Stroke(proof.Value().points);
            ASSERT_TRUE(world.SailUntilDecided(60.0f)) << name;
            world.Seconds(0.6f);
            ASSERT_TRUE(world.Won()) << name;
            world.Game().OnLevelCompletePanelClosed();
            world.Seconds(1.0f);
        }
        // Saving may still be under way here; the last win has to be in the folder before the next
        // world reads it.
        SaveController::WaitForWrites();
    }
    GameWorld again(GameWorld::InCallersDataDirectory{});
    EXPECT_EQ(GameController::CurrentLevelIndex(), 3);
    for (int32_t index = 0; index < 3; ++index)
        EXPECT_EQ(GameController::BestStars(index), 3) << index;
    // Level 3 has been reached but not played, so it has no stars yet.
    EXPECT_EQ(GameController::BestStars(3), 0);
}

} // namespace
} // namespace Velora::Tidewatch
