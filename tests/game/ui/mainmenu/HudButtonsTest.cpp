/*
 * Checks the HUD and menu buttons and the level labels inside a running game. A helper adds a
 * widget to the game scene, a tap raises its button's click event, and the tests then read the
 * level index, the picked coins or the displayed pages from static controllers. Videos and page
 * changes finish over later frames, so the world is stepped before they are checked.
 */
#include "engine/runtime/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/controllers/GameController.h"
#include "game/controllers/LevelController.h"
#include "game/ui/UILevelNumberText.h"
#include "game/ui/UIPersistent.h"
#include "game/ui/mainmenu/UIMainMenu.h"
#include "game/ui/mainmenu/UISkipLevelButton.h"
#include "game/ui/mainmenu/UIStoreButton.h"
#include "game/ui/mainmenu/UIUndoButton.h"
#include "tests/game/DummyVideos.h"
#include "tests/support/GameWorld.h"
#include "velora/ads/AdDummyController.h"
#include "velora/ads/AdDummyHandler.h"
#include "velora/ads/AdsManager.h"
#include "velora/message/FloatingMessage.h"
#include "velora/skinstore/UISkinStore.h"
#include "velora/ui/UIController.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

const char* const NETWORK_ERROR = "Network error. Please try again later";

// A HUD or menu button on the game scene, listening from the next frame on.
template <class T> T& AddButton(GameWorld& world, const char* name) {
    Engine::SceneObject& object = world.runtime.Scenes().ActiveScene().CreateObject(name);
    // The object stays inactive until the button and the rectangle are set, so the widget does not
    // start with empty references.
    object.SetActive(false);
    auto& button = object.AddComponent<Engine::Button>();
    auto& widget = object.AddComponent<T>();
    widget.buttonRef = button;
    widget.rect = Engine::RectTransform::Of(object);
    object.SetActive(true);
    world.Frames(1);
    return widget;
}

// Raises the click itself, with no pointer or raycast, so it does not matter where the widget lies
// or what covers it.
template <class T> void Tap(T& widget) {
    widget.Button()->onClick.Raise();
}

// An undo that is carried out brings the picked coins from 3 to 0; a refused one leaves 3, both
// after the level has ended and before it has started.
TEST(UndoButton, UndoesOnlyWhileTheLevelIsInPlay) {
    struct Case {
        std::string name;
        bool startPlay;
        bool endLevel;
        int coinsAfter;
    };
    const Case cases[] = {
        {"in play", true, false, 0},
        {"after the level ended", true, true, 3},
        {"in the main menu", false, false, 3},
    };
    for (const Case& c : cases) {
        GameWorld world;
        auto& undo = AddButton<UIUndoButton>(world, "Undo");
        world.Load(2);
        if (c.startPlay)
            world.Game().StartGame();
        world.Frames(1);
        LevelController::SetCoinsPickedAmount(3);
        if (c.endLevel)
            world.Controller().CompleteTheLevel();
        Tap(undo);
        EXPECT_EQ(LevelController::CoinsPickedAmount(), c.coinsAfter) << c.name;
    }
}

// The reward arrives later than the tap, so the game may have moved on while the video was up.
// Only a reward for the level that was in play at the tap, and still is, may raise the index from
// 2 to 3.
TEST(SkipButton, SkipsOnlyForAWatchedVideoWhileTheSameLevelIsStillInPlay) {
    struct Case {
        std::string name;
        bool startPlay;
        std::function<void(GameWorld&)> whileTheVideoIsUp;
        bool watched;
        bool videoShown;
        int indexAfter;
    };
    const auto none = [](GameWorld&) {};
    const Case cases[] = {
        {"watched in play", true, none, true, true, 3},
        {"closed without the reward", true, none, false, true, 2},
        {"the level ended meanwhile", true, [](GameWorld& w) { w.Controller().CompleteTheLevel(); }, true,
         true, 2},
        {"the next level in play meanwhile", true,
         [](GameWorld& w) {
             // Moves the game to index 3 under the open video. The late reward belongs to level 2,
             // so the index must stay 3 and not become 4.
             GameController::SetCurrentLevelIndex(3);
             w.Game().LoadGame();
             w.Game().StartGame();
             w.Frames(1);
         },
         true, true, 3},
        {"tapped in the main menu", false, none, true, false, 2},
    };
    for (const Case& c : cases) {
        GameWorld world(DummyVideos::Options());
        auto& skip = AddButton<UISkipLevelButton>(world, "Skip");
        world.Load(2);
        // The first video loads a second after the start.
        world.Seconds(1.5f);
        // Without a loaded video a refusal would look like the cases that are meant to skip
        // nothing.
        ASSERT_TRUE(AdsManager::IsRewardBasedVideoLoaded()) << c.name;
        if (c.startPlay)
            world.Game().StartGame();
        world.Frames(1);

        Tap(skip);
        world.Frames(1);
        EXPECT_EQ(DummyVideos::Shown(), c.videoShown) << c.name;
        // In the menu case no video opens, so there is no panel to answer.
        if (DummyVideos::Shown()) {
            c.whileTheVideoIsUp(world);
            if (c.watched)
                DummyVideos::Panel().OnRewardButton();
            else
                DummyVideos::Panel().OnRewardedCloseButton();
        }
        world.Seconds(1.0f);
        EXPECT_EQ(GameController::CurrentLevelIndex(), c.indexAfter) << c.name;
    }
}

// Runs without the dummy video options, so the skip is refused. The message goes to the floating
// window if there is one and to the log if not, and the level stays in play with its input on.
TEST(SkipButton, ARefusedVideoShowsTheNetworkErrorAndChangesNothing) {
    Engine::LogCapture logs;
    GameWorld world;
    auto& skip = AddButton<UISkipLevelButton>(world, "Skip");
    world.Play(2);
    Tap(skip);
    world.Seconds(0.5f);
    if (const FloatingMessage* window = FloatingMessage::Instance())
        EXPECT_EQ(window->floatingText->GetText(), NETWORK_ERROR);
    else
        EXPECT_TRUE(logs.Contains(std::string("[Floating Message]: ") + NETWORK_ERROR));
    EXPECT_EQ(GameController::CurrentLevelIndex(), 2);
    EXPECT_TRUE(world.Controller().IsInputActive());
}

TEST(StoreButton, TheMenuAndTheLevelLabelMakeWayForTheStoreAndComeBackWhenItCloses) {
    GameWorld world;
    auto& store = AddButton<UIStoreButton>(world, "Store");
    world.Load(0);
    ASSERT_TRUE(GameWorld::IsDisplayed<UIMainMenu>());
    Tap(store);
    // Gives the menu and the level label time to finish closing before they are checked as gone.
    world.Seconds(1.0f);
    EXPECT_TRUE(GameWorld::IsDisplayed<SkinStore::UISkinStore>());
    EXPECT_FALSE(GameWorld::IsDisplayed<UIMainMenu>());
    EXPECT_FALSE(GameWorld::IsDisplayed<UIPersistent>());

    UIController::HidePage<SkinStore::UISkinStore>();
    world.Seconds(1.0f);
    EXPECT_TRUE(GameWorld::IsDisplayed<UIMainMenu>());
    EXPECT_TRUE(GameWorld::IsDisplayed<UIPersistent>());

    // Only the store the button opened brings the menu back.
    UIController::HidePage<UIMainMenu>();
    UIController::ShowPage<SkinStore::UISkinStore>();
    UIController::HidePage<SkinStore::UISkinStore>();
    world.Seconds(1.0f);
    EXPECT_FALSE(GameWorld::IsDisplayed<UIMainMenu>());
}

// One frame after the tap the menu is still on its way out. The wish to bring it back must be kept
// until it has closed, or the player would be left with neither menu nor store.
TEST(StoreButton, AStoreLeftWhileTheMenuIsStillClosingBringsTheMenuBackOnceItHasClosed) {
    GameWorld world;
    auto& store = AddButton<UIStoreButton>(world, "Store");
    world.Load(0);
    ASSERT_TRUE(GameWorld::IsDisplayed<UIMainMenu>());
    Tap(store);
    world.Frames(1);
    UIController::HidePage<SkinStore::UISkinStore>();
    world.Seconds(1.0f);
    EXPECT_TRUE(GameWorld::IsDisplayed<UIMainMenu>());
    EXPECT_TRUE(GameWorld::IsDisplayed<UIPersistent>());
}

// The index counts from 0 and the label from 1, so index 4 reads LEVEL 5. The stand-alone label
// does not follow the loaded level and shows LEVEL X.
TEST(LevelLabels, ThePersistentLabelShowsTheLevelNumberAndTheStandAloneOneItsPlaceholder) {
    Engine::LogCapture logs;
    GameWorld world;
    world.Load(4);
    EXPECT_EQ(UIController::GetPage<UIPersistent>()->levelText->GetText(), "LEVEL 5");

    Engine::SceneObject& object = world.runtime.Scenes().ActiveScene().CreateObject("Level Label");
    object.SetActive(false);
    auto& text = object.AddComponent<Engine::Text>();
    auto& label = object.AddComponent<UILevelNumberText>();
    label.uIScalableObject.SetRectTransform(Engine::RectTransform::Of(object));
    object.SetActive(true);
    world.Frames(1);
    EXPECT_EQ(text.GetText(), "LEVEL X");
    EXPECT_TRUE(logs.Contains("[UI Module] Add level initialization here"));
    EXPECT_TRUE(logs.Contains("[UI Module] Subscribe to level changed event here"));

    UILevelNumberText::Show(true);
    EXPECT_TRUE(UILevelNumberText::IsDisplayed());
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.0f);
    // Hiding with false plays a pop, during which the label still counts as displayed; when it is
    // over the text is disabled too.
    UILevelNumberText::Hide(false);
    EXPECT_TRUE(UILevelNumberText::IsDisplayed()) << "until the pop is over";
    world.Seconds(0.6f);
    EXPECT_FALSE(UILevelNumberText::IsDisplayed());
    EXPECT_FALSE(text.Enabled());
}

} // namespace
} // namespace Velora::Tidewatch
