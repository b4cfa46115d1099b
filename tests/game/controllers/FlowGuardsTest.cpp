/*
 * Drives the game between main menu, play, complete page and failed page, and checks that calls
 * made at awkward moments leave level index, coins, pages and stored data right. A test brings a
 * GameWorld to some state, acts, lets frames pass so that pages can open and close, and then reads
 * the static controllers. The level index may stand one past the last level, which still has to
 * give a playable level. The restart tests build one world after another over the same data
 * directory and wait for pending writes before the next world reads it.
 */
#include "content/art/BoatSkin.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/controllers/GameController.h"
#include "game/controllers/LevelController.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIPersistent.h"
#include "game/ui/mainmenu/UIMainMenu.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TemporaryDataDirectory.h"
#include "velora/currencies/CurrenciesController.h"
#include "velora/save/SaveController.h"
#include "velora/save/SimpleStringSave.h"
#include "velora/skinstore/SkinStoreController.h"
#include "velora/ui/UIController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

std::string LevelLabel() {
    return UIController::GetPage<UIPersistent>()->levelText->GetText();
}

bool PlaysLevelOfIndex(int32_t index) {
    const LevelsDatabase* database = LevelsDatabase::Data();
    const Level* level = database != nullptr ? database->GetLevelByIndex(index) : nullptr;
    // Compares the levels by value. A missing database or entry gives false, so a failed lookup
    // fails the expectation instead of dereferencing null.
    return level != nullptr && *level == LevelController::CurrentLevel();
}

TEST(FlowGuards, SkipAndUndoOutsidePlayChangeNothing) {
    struct Case {
        std::string name;
        std::function<void(GameWorld&)> reach;
    };
    // Index 2 is loaded in each case, with 4 coins counted.
    const Case cases[] = {
        {"main menu", [](GameWorld& w) { w.Load(2); }},
        {"won, before the complete page",
         [](GameWorld& w) {
             w.Play(2);
             w.Controller().CompleteTheLevel();
         }},
        {"complete page up",
         [](GameWorld& w) {
             w.Play(2);
             w.Controller().CompleteTheLevel();
             // The complete page is not up in the frame of the win. This wait is what separates
             // the case from the one before it, where skip and undo arrive in between.
             w.Seconds(0.6f);
         }},
        {"failed page up",
         [](GameWorld& w) {
             w.Play(2);
             LevelController::OnBoatDrowned();
             w.Seconds(0.6f);
         }},
    };
    for (const Case& c : cases) {
        GameWorld world;
        c.reach(world);
        // Set after the state is reached, as loading or completing could change the count. A skip
        // or undo that touched the level would then show as something other than 4.
        LevelController::SetCoinsPickedAmount(4);
        const int32_t index = GameController::CurrentLevelIndex();
        world.Game().SkipLevelFromGameplay();
        world.Controller().Undo();
        // One frame lets anything that the two calls put off until the next update take effect
        // before the checks.
        world.Frames(1);
        EXPECT_EQ(GameController::CurrentLevelIndex(), index) << c.name;
        EXPECT_EQ(LevelController::CoinsPickedAmount(), 4) << c.name;
    }
}

TEST(FlowGuards, ALevelLoadedWhileTheMainMenuClosesGetsItsMenuBack) {
    struct Case {
        std::string name;
        std::function<void(GameWorld&)> load;
        int32_t index;
    };
    // Play began five frames ago: the main menu is still sliding away.
    const Case cases[] = {
        {"developer jump", [](GameWorld&) { GameController::NextLevelDev(); }, 3},
        {"skipped from play", [](GameWorld& w) { w.Game().SkipLevelFromGameplay(); }, 3},
        {"loaded again", [](GameWorld& w) { w.Game().LoadGame(); }, 2},
    };
    for (const Case& c : cases) {
        GameWorld world;
        world.Play(2);
        world.Frames(5);
        c.load(world);
        // Long enough for the interrupted closing to run its course. If it were still in force, it
        // would hide the menu that the new load has opened, and the checks below would see that.
        world.Seconds(2.0f);
        EXPECT_EQ(GameController::CurrentLevelIndex(), c.index) << c.name;
        EXPECT_TRUE(GameWorld::IsDisplayed<UIMainMenu>()) << c.name;
        EXPECT_FALSE(world.Controller().IsInputActive()) << c.name;
        // The menu's tap starts play again.
        world.Tap(GameWorld::Sea(5.0f, 9.0f));
        world.Frames(1);
        EXPECT_TRUE(world.Controller().IsInputActive()) << c.name;
    }
}

TEST(FlowGuards, PlayStartedWhileTheGamePageStillClosesGetsThePageBack) {
    GameWorld world;
    world.Play(2);
    // Lets the change from menu to play settle first, so that after the skip the game page is the
    // one that is closing.
    world.Seconds(1.0f);
    world.Game().SkipLevelFromGameplay();
    world.Frames(2);
    ASSERT_TRUE(GameWorld::IsDisplayed<UIMainMenu>());
    // The game page is still fading out when the menu's tap starts the next level.
    world.Tap(GameWorld::Sea(5.0f, 9.0f));
    world.Frames(1);
    ASSERT_TRUE(world.Controller().IsInputActive());
    // Outlasts the fade that was under way, so a page hidden by the end of that old fade would be
    // noticed here.
    world.Seconds(1.0f);
    EXPECT_TRUE(GameWorld::IsDisplayed<UIGame>());
    EXPECT_FALSE(GameWorld::IsDisplayed<UIMainMenu>());
}

TEST(FlowGuards, CompletingTheLastLevelShowsTheNextNumberAndPlaysTheFirst) {
    GameWorld world;
    const int32_t levels = world.Game().levelsDatabase.LevelsAmount();
    ASSERT_GT(levels, 0);
    world.Play(levels - 1);
    world.Game().LevelComplete(3);
    world.Game().OnLevelCompletePanelClosed();
    world.Seconds(1.0f);
    // The index moves on past the end while the level played starts over. With 10 levels the last
    // index is 9; completing it gives index 10 and the label "LEVEL 11", and the level of index 0
    // is played.
    EXPECT_EQ(GameController::CurrentLevelIndex(), levels);
    EXPECT_EQ(LevelLabel(), "LEVEL " + std::to_string(levels + 1));
    EXPECT_TRUE(PlaysLevelOfIndex(0));
}

TEST(FlowGuards, DeveloperPanelJumpsByTapsAndPutsItselfAway) {
    Content::GameStartOptions options;
    options.developerPanel = true;
    GameWorld world(options);
    const int32_t levels = world.Game().levelsDatabase.LevelsAmount();
    world.Load(3);
    Engine::SceneObject* panel = world.runtime.Scenes().ActiveScene().Find("UIDevPanel");
    ASSERT_NE(panel, nullptr);
    // Looks for the button by name among the panel's direct children and presses its centre. A
    // missing button ends only this lambda, so the test goes on and its next expectations fail as
    // well.
    const auto tap = [&](const char* name) {
        Engine::SceneObject* button = nullptr;
        for (Engine::Transform* child : panel->GetTransform().Children())
            if (child->GetSceneObject().Name() == name)
                button = &child->GetSceneObject();
        ASSERT_NE(button, nullptr) << name;
        const glm::vec2 point = Engine::RectTransform::Of(*button).WorldRect().Center();
        // Press and release get a frame each, so that the UI handles them in separate updates.
        world.platform.PointerDown(point, 0, true);
        world.Frames(1);
        world.platform.PointerUp(point, 0, true);
        world.Frames(1);
    };
    struct Step {
        const char* button;
        int32_t index;
    };
    // Each step starts where the one before ended: 3, 4, 3, 0. Going back from 0 leads to the
    // index one past the last level, the same place that completing the last level leads to.
    const Step steps[] = {
        {"Next Level", 4}, {"Previous Level", 3}, {"First Level", 0}, {"Previous Level", levels}};
    for (const Step& step : steps) {
        tap(step.button);
        EXPECT_EQ(GameController::CurrentLevelIndex(), step.index) << step.button;
        EXPECT_TRUE(PlaysLevelOfIndex(step.index)) << step.button;
        EXPECT_TRUE(GameWorld::IsDisplayed<UIMainMenu>()) << step.button;
        EXPECT_FALSE(world.Controller().IsInputActive()) << step.button << ": the tap did not start play";
    }
    tap("Hide");
    EXPECT_FALSE(panel->ActiveSelf());
    // Hiding the panel must not move the level index.
    EXPECT_EQ(GameController::CurrentLevelIndex(), levels);
}

TEST(FlowGuards, TheSaveSurvivesARestartAtEveryPointOfTheFlow) {
    struct Step {
        std::string name;
        std::function<void(GameWorld&)> act;
        int32_t indexAfter;
        int32_t coinsAfter;
    };
    // One player's run, a restart after every step; 4 coins of 4 are counted in every won level.
    const Step steps[] = {
        {"won, killed on the complete page", [](GameWorld& w) { w.Game().LevelComplete(2); }, 1, 0},
        {"won and the page closed",
         [](GameWorld& w) {
             w.Game().LevelComplete(2);
             w.Game().OnLevelCompletePanelClosed();
         },
         2, 4},
        {"skipped from play", [](GameWorld& w) { w.Game().SkipLevelFromGameplay(); }, 3, 4},
        {"lost, the same level again",
         [](GameWorld& w) {
             w.Game().LevelFailed();
             w.Game().OnLevelFailedPanelClosed();
         },
         3, 4},
        {"lost, skipped by video",
         [](GameWorld& w) {
             w.Game().LevelFailed();
             w.Game().OnSuccessfullySkippedLevel();
         },
         4, 4},
        {"won, replayed",
         [](GameWorld& w) {
             w.Game().LevelComplete(3);
             w.Game().OnReplayButtonPressed();
         },
         4, 4},
    };
    // Declared outside the loop so that the directory outlives the worlds built on it and carries
    // the save from one to the next.
    TestSupport::TemporaryDataDirectory folder;
    int32_t index = 0;
    int32_t coins = 0;
    for (const Step& step : steps) {
        GameWorld world{GameWorld::InCallersDataDirectory{}};
        EXPECT_EQ(GameController::CurrentLevelIndex(), index) << step.name << ": after the restart";
        EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), coins)
            << step.name << ": after the restart";
        world.Play(index);
        // Four of four coins are set for every step, also for losses and skips, so a payout in the
        // wrong place would show in the total.
        LevelController::SetTotalCoinsPerLevel(4);
        LevelController::SetCoinsPickedAmount(4);
        step.act(world);
        world.Seconds(1.0f);
        index = step.indexAfter;
        coins = step.coinsAfter;
        // The index is checked here and again after the restart. The coins are compared only at
        // the start of the next world, so that check covers both the payout and its storage.
        EXPECT_EQ(GameController::CurrentLevelIndex(), index) << step.name;
        // The next world reads the same directory, so the writes have to be finished before this
        // one goes away.
        SaveController::WaitForWrites();
    }
    // One more restart, because the result of the last step would otherwise not be loaded by any
    // world.
    GameWorld last{GameWorld::InCallersDataDirectory{}};
    EXPECT_EQ(GameController::CurrentLevelIndex(), index);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), coins);
}

TEST(FlowGuards, TheStoredBoatSkinSailsFromTheFirstLevelOn) {
    const std::string first(Content::BOAT_SKINS[0].id);
    const std::string last(Content::BOAT_SKINS[2].id);
    struct Case {
        std::string stored;
        std::string selected;
    };
    // A skin no longer sold falls back to the first one, and the stored choice stays as it was.
    const Case cases[] = {{"", first}, {last, last}, {"retired-skin", first}};
    for (const Case& c : cases) {
        TestSupport::TemporaryDataDirectory folder;
        {
            // This world is there only to store the choice. Its block ends before the next world
            // is built, so that one has to read the skin from the directory as it would after a
            // restart.
            GameWorld run{GameWorld::InCallersDataDirectory{}};
            SaveController::GetSaveObject<SimpleStringSave>("Skin Store Type: Boats")->SetValue(c.stored);
            // The save is marked as required before Save is called, and the writes are then
            // awaited, so the choice is stored by the time this world is destroyed.
            SaveController::MarkAsSaveIsRequired();
            SaveController::Save(false);
            SaveController::WaitForWrites();
        }
        GameWorld world{GameWorld::InCallersDataDirectory{}};
        const SkinStore::SkinData* selected =
            SkinStore::SkinStoreController::GetSelectedProductData(SkinStore::SkinTab::Boats);
        ASSERT_NE(selected, nullptr) << c.stored;
        EXPECT_EQ(selected->uniqueId, c.selected) << c.stored;
        // The boat's object name is compared with the template's, which shows that the selected
        // skin is the one actually sailing and not just the one reported as selected.
        EXPECT_EQ(world.Boat().GetSceneObject().Name(), selected->skinTemplate.name) << c.stored;
        EXPECT_EQ(SaveController::GetSaveObject<SimpleStringSave>("Skin Store Type: Boats")->Value(),
                  c.stored);
    }
}

} // namespace
} // namespace Velora::Tidewatch
