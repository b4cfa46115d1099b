/*
 * Runs the main menu inside a whole headless game and checks what a tap does, how the store button
 * and label move with the page, and that a doubled hide closes it once. The fixture adds both
 * widgets to the menu the game has already made, then hides the page and loads level 1 so that it
 * opens with them in place. Time passes by ticking 1/60 s frames, so what a test expects after a
 * wait depends on how far the tweens have run by then.
 */
#include "game/ui/mainmenu/UIMainMenu.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/controllers/LevelController.h"
#include "game/ui/mainmenu/UIStoreButton.h"
#include "tests/support/GameWorld.h"
#include "velora/skinstore/UISkinStore.h"
#include "velora/tween/TweenCase.h"
#include "velora/ui/UIController.h"

#include <gtest/gtest.h>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

// Anchored x of the hidden store button. The button is 200 wide, so from -300 its right edge ends
// at -100, outside the page's left edge.
constexpr float OFF = -300.0f;

// The main menu of the game scene with a store button and a tap-to-play label on it.
class UIMainMenuTest : public ::testing::Test {
protected:
    UIMainMenuTest() {
        UIMainMenu& page = Menu();
        Engine::SceneObject& object =
            page.GetSceneObject().GetScene().CreateObject("StoreButton", &page.GetTransform());
        // The object stays inactive until its references and hidden position are set, so it does
        // not become active half wired.
        object.SetActive(false);
        Engine::RectTransform& rect = Engine::RectTransform::Of(object);
        // Anchor and pivot both sit at the middle of the left edge, so an anchored x of 0 means
        // the button is flush with the page's edge.
        rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        rect.SetPivot({0.0f, 0.5f});
        rect.SetSizeDelta({200.0f, 200.0f});
        object.AddComponent<Engine::Image>();
        store = &object.AddComponent<UIStoreButton>();
        store->buttonRef = object.AddComponent<Engine::Button>();
        store->rect = rect;
        store->rectXPosBehindOfTheScreen = OFF;
        object.SetActive(true);
        page.storeButton = store;

        Engine::SceneObject& label =
            page.GetSceneObject().GetScene().CreateObject("TapToPlay", &page.GetTransform());
        page.tapToPlayRect = Engine::RectTransform::Of(label);

        // The menu came up in the first frame, before it had these; it comes up again with them.
        UIController::HidePage<UIMainMenu>();
        // A second outlasts the 0.55 s close, so the page is down before the load shows it again.
        world.Seconds(1.0f);
        world.Load(1);
        world.Seconds(1.0f);
    }

    static UIMainMenu& Menu() { return *UIController::GetPage<UIMainMenu>(); }
    // Press and release fall in separate frames, so the game sees the pointer held for one frame.
    void Tap(glm::vec2 point) {
        world.platform.PointerDown(point, 0, true);
        world.Frames(1);
        world.platform.PointerUp(point, 0, true);
        world.Frames(1);
    }
    float StoreX() const { return store->rect->AnchoredPosition().x; }
    float LabelScale() const { return Menu().tapToPlayRect->GetTransform().LocalScale().x; }

    GameWorld world;
    UIStoreButton* store = nullptr;
};

TEST_F(UIMainMenuTest, ATapOnASideButtonIsTheButtonsAndATapElsewhereStartsPlay) {
    ASSERT_TRUE(GameWorld::IsDisplayed<UIMainMenu>());
    ASSERT_FLOAT_EQ(StoreX(), 0.0f);
    Tap(store->rect->WorldRect().Center());
    world.Seconds(1.0f);
    EXPECT_FALSE(world.Controller().IsInputActive());
    EXPECT_TRUE(GameWorld::IsDisplayed<SkinStore::UISkinStore>());

    UIController::HidePage<SkinStore::UISkinStore>();
    world.Seconds(1.0f);
    ASSERT_TRUE(GameWorld::IsDisplayed<UIMainMenu>());
    Tap({800.0f, 400.0f});
    EXPECT_TRUE(world.Controller().IsInputActive());
}

TEST_F(UIMainMenuTest, TheSideButtonsAndTheLabelComeInWithThePageAndGoWithIt) {
    EXPECT_FLOAT_EQ(StoreX(), 0.0f);
    // Popped in 0.55 s ago, and swelling now.
    EXPECT_GT(LabelScale(), 1.0f);
    EXPECT_LE(LabelScale(), 1.05f);
    ASSERT_NE(Menu().TapToPlayPingPong(), nullptr);
    EXPECT_TRUE(Menu().TapToPlayPingPong()->IsActive());

    UIController::HidePage<UIMainMenu>();
    // No frame has run since the hide: the label is gone at once, while the page stays displayed
    // until its close ends.
    EXPECT_FLOAT_EQ(LabelScale(), 0.0f);
    EXPECT_FALSE(Menu().TapToPlayPingPong()->IsActive());
    // 30 frames, short of the 33 that make 0.55 s; the 6 frames after the check bring it to 0.6 s,
    // past the close.
    world.Seconds(0.5f);
    EXPECT_TRUE(GameWorld::IsDisplayed<UIMainMenu>()) << "closes after 0.55 s";
    world.Seconds(0.1f);
    EXPECT_FALSE(GameWorld::IsDisplayed<UIMainMenu>());
    EXPECT_FLOAT_EQ(StoreX(), OFF);

    UIController::ShowPage<UIMainMenu>();
    EXPECT_FLOAT_EQ(LabelScale(), 0.0f) << "pops from nothing";
    world.Seconds(0.45f);
    EXPECT_GT(LabelScale(), 1.0f);
    world.Seconds(0.5f);
    EXPECT_FLOAT_EQ(StoreX(), 0.0f);
}

// Play started from the start marker hides the menu twice, a frame apart.
TEST_F(UIMainMenuTest, AMenuHiddenTwiceClosesOnceAndStaysUpWhenShownAgain) {
    UIController::HidePage<UIMainMenu>();
    world.Frames(1);
    UIController::HidePage<UIMainMenu>();
    // At most 120 frames, or 2 s, so a menu that never closes fails the assertion below and does
    // not hang the test.
    int frames = 0;
    while (GameWorld::IsDisplayed<UIMainMenu>() && frames++ < 120)
        world.Frames(1);
    ASSERT_FALSE(GameWorld::IsDisplayed<UIMainMenu>());
    UIController::ShowPage<UIMainMenu>();
    // Longer than the 0.55 s close, so a close left over from the second hide would have taken the
    // page down by now.
    world.Seconds(1.0f);
    EXPECT_TRUE(GameWorld::IsDisplayed<UIMainMenu>());
}

} // namespace
} // namespace Velora::Tidewatch
