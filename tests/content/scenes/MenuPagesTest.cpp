/*
 * Drives the whole game scene on a headless platform and checks what the player would find on the
 * menu, the HUD and the skin store. The fixture owns a data folder, a platform and a runtime; a
 * test taps a screen point, steps the runtime by fixed frames, then reads pages and controllers
 * through static accessors. Pages take time to open and close, so simulated time passes between a
 * tap and the checks on which page is displayed. The notched phone test builds its own runtime,
 * because screen size and safe area are set there before the scene exists.
 */
#include "content/scenes/GameRuntime.h"
#include "content/scenes/GameStartOptions.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/actors/StartPointBehaviour.h"
#include "game/controllers/GameController.h"
#include "game/controllers/LevelController.h"
#include "game/ui/TutorialHandStroke.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIPersistent.h"
#include "game/ui/mainmenu/UIMainMenu.h"
#include "game/ui/mainmenu/UIMainMenuButton.h"
#include "game/ui/mainmenu/UIMainMenuToggle.h"
#include "tests/support/TemporaryDataDirectory.h"
#include "velora/ads/AdDummyController.h"
#include "velora/ads/AdDummyHandler.h"
#include "velora/ads/AdsManager.h"
#include "velora/audio/AudioController.h"
#include "velora/currencies/CurrencyUIPanelSimple.h"
#include "velora/skinstore/UISkinStore.h"
#include "velora/ui/UIController.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Velora::Tidewatch {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Searches depth first and tests an object before its children, so of several objects with one
// name the first in that order wins. Null means that neither the root nor anything below it has
// the name.
const Engine::SceneObject* Named(const Engine::SceneObject& root, const std::string& name) {
    if (root.Name() == name)
        return &root;
    const Engine::Transform& transform = root.GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i)
        if (const Engine::SceneObject* found = Named(transform.GetChild(i)->GetSceneObject(), name))
            return found;
    return nullptr;
}

// Where the hand's fingertip is on screen: its pivot.
glm::vec2 Fingertip(const Engine::SceneObject& hand) {
    const Engine::RectTransform& rect = *hand.GetComponent<Engine::RectTransform>();
    const Engine::Rect drawn = rect.WorldRect();
    // The pivot is a share of the rectangle, not a pixel offset: with a corner at (100, 200), a
    // size of (80, 120) and a pivot of (0.25, 1), the fingertip is at (120, 320).
    return drawn.min + drawn.size * rect.Pivot();
}

// The game scene on a headless phone, touched only through screen positions, in a data folder that
// outlives a run so that a restart is the same player coming back.
class MenuPagesTest : public ::testing::Test {
protected:
    MenuPagesTest() {
        // Set before Start, because the runtime is built on this platform and runs its first
        // frames inside Start.
        platform.SetIsPhonePlatform(true);
        Start();
    }

    void Start(Content::RewardedAdsSource ads = Content::RewardedAdsSource::Network) {
        Content::GameStartOptions options;
        options.rewardedVideos = ads;
        game.emplace(platform, nullptr, options);
        // The first level with its menu, and the side buttons slid in.
        Seconds(0.6f);
    }
    void Restart(Content::RewardedAdsSource ads = Content::RewardedAdsSource::Network) {
        // The old runtime is gone before the new one is built on the same platform and folder.
        // References to pages and objects taken earlier die with it, so fetch them again through
        // Menu() or Hud().
        game.reset();
        Start(ads);
    }
    void Frames(int count) { game->Runtime().Run(count, FRAME); }
    // Adding a half before the cast rounds to the nearest frame: 0.6 s is 36 frames, and a float
    // quotient just below 36 would otherwise run only 35.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    // A finger touches the screen point and lifts in the next frame.
    void TapScreen(glm::vec2 point) {
        platform.PointerDown(point, 0, true);
        // The press gets a frame of its own, so that the UI handles it before the release arrives.
        // The second frame handles the release, which lets a test check immediate effects right
        // after a tap.
        Frames(1);
        platform.PointerUp(point, 0, true);
        Frames(1);
    }
    void TapShare(float x, float y) {
        const glm::vec2 screen = Engine::Canvas::ScreenSize();
        TapScreen({screen.x * x, screen.y * y});
    }
    // The centre of the world rectangle is used as a screen point as it stands. The tap is aimed
    // at a place, not handed to the object.
    void TapOn(const Engine::SceneObject& object) {
        TapScreen(object.GetComponent<Engine::RectTransform>()->WorldRect().Center());
    }
    void TapOn(const Engine::Ref<UIMainMenuButton>& button) { TapOn(button.Get()->GetSceneObject()); }

    // Looked up at each call instead of being stored, so the accessors follow the runtime that
    // Restart has put in place.
    static UIMainMenu& Menu() { return *UIController::GetPage<UIMainMenu>(); }
    static UIGame& Hud() { return *UIController::GetPage<UIGame>(); }
    static bool InPlay() { return LevelController::Instance()->IsInputActive(); }
    template <class T> static bool Displayed() { return UIController::GetPage<T>()->IsPageDisplayed(); }

    // Loads a level with its menu and starts play with a tap in the middle of the screen.
    void PlayFromMenu(int index) {
        // The index goes in first because LoadGame takes no argument. The waits give the menu time
        // to come up before the tap and the HUD time to replace it afterwards.
        GameController::SetCurrentLevelIndex(index);
        GameController::Instance()->LoadGame();
        Seconds(0.6f);
        TapShare(0.5f, 0.5f);
        Seconds(0.6f);
    }

    TestSupport::TemporaryDataDirectory dataDirectory; // outlives the runs, whose shutdown writes prefs
    Engine::HeadlessPlatform platform;
    // Optional, so that Restart can destroy and rebuild the runtime while the platform and the
    // folder stay. Being declared last, it is destroyed first, while the platform it was given
    // still exists.
    std::optional<Content::GameRuntime> game;
};

TEST_F(MenuPagesTest, ATapOnTheMenuStartsPlayAndATapOnASideButtonDoesNot) {
    ASSERT_TRUE(Displayed<UIMainMenu>());
    ASSERT_FALSE(InPlay());
    struct Case {
        const char* name;
        Engine::Ref<UIMainMenuButton> UIMainMenu::*button;
    };
    for (const Case& c :
         {Case{"sound", &UIMainMenu::soundButton}, Case{"vibration", &UIMainMenu::vibrationButton}}) {
        TapOn(Menu().*c.button);
        // As long as the wait after the real start below, so a tap that also reached the menu
        // behind the button would show up as play.
        Seconds(0.6f);
        EXPECT_FALSE(InPlay()) << c.name;
        EXPECT_TRUE(Displayed<UIMainMenu>()) << c.name;
    }
    TapShare(0.5f, 0.5f);
    Seconds(0.6f);
    EXPECT_TRUE(InPlay());
    EXPECT_FALSE(Displayed<UIMainMenu>());
    EXPECT_TRUE(Displayed<UIGame>());
    EXPECT_TRUE(Displayed<UIPersistent>());
}

TEST_F(MenuPagesTest, AButtonShrinksUnderTheFingerAndComesBackWhenReleased) {
    Engine::SceneObject& button = Menu().soundButton.Get()->GetSceneObject();
    const glm::vec2 point = button.GetComponent<Engine::RectTransform>()->WorldRect().Center();
    // Pressed and released by hand instead of with TapOn, because the scale has to be read between
    // the two events.
    platform.PointerDown(point, 0, true);
    Frames(1);
    EXPECT_LT(button.GetTransform().LocalScale().x, 1.0f);
    platform.PointerUp(point, 0, true);
    Frames(1);
    // Compared exactly: the scale must be back at 1 within the frame that handles the release, not
    // still easing towards it.
    EXPECT_EQ(button.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(InPlay());
}

TEST_F(MenuPagesTest, TheSoundAndVibrationTogglesShowAndKeepTheirStateAcrossARestart) {
    struct Case {
        const char* name;
        // A pointer to member names the field without binding to one page object, so the same case
        // still works after Restart has replaced the menu.
        Engine::Ref<UIMainMenuButton> UIMainMenu::*button;
        std::function<bool()> stored;
    };
    const Case cases[] = {
        {"sound", &UIMainMenu::soundButton, [] { return AudioController::IsAudioModuleEnabled(); }},
        {"vibration", &UIMainMenu::vibrationButton, [] { return AudioController::IsVibrationEnabled(); }},
    };
    const auto shows = [](const Case& c) {
        // The cast is unchecked, so a button listed in the cases must really be a
        // UIMainMenuToggle. The shown state is read from the picture, by comparing the sprite on
        // display with the enabled one.
        const auto& toggle = static_cast<const UIMainMenuToggle&>(*(Menu().*c.button).Get());
        return toggle.stateImage.Get()->GetSprite() == toggle.enabledStateSprite;
    };
    for (const Case& c : cases) {
        // The starting state is read, not assumed. If it is true, the tap must turn both the
        // setting and the sprite to false, and both must still be false in the next run.
        const bool before = c.stored();
        EXPECT_EQ(shows(c), before) << c.name;
        TapOn(Menu().*c.button);
        EXPECT_EQ(c.stored(), !before) << c.name;
        EXPECT_EQ(shows(c), !before) << c.name;
        Restart();
        EXPECT_EQ(c.stored(), !before) << c.name << " after a restart";
        EXPECT_EQ(shows(c), !before) << c.name << " after a restart";
    }
}

TEST_F(MenuPagesTest, TheStoreButtonOpensTheStoreAndItsBackButtonReturnsToTheMenu) {
    TapOn(Menu().storeButton);
    Seconds(1.0f);
    EXPECT_FALSE(InPlay());
    ASSERT_TRUE(Displayed<SkinStore::UISkinStore>());
    EXPECT_FALSE(Displayed<UIMainMenu>());
    EXPECT_FALSE(Displayed<UIPersistent>());

    // Found by object name below the store page, so renaming that object means changing this line
    // too.
    TapOn(*Named(UIController::GetPage<SkinStore::UISkinStore>()->GetSceneObject(), "CloseButton"));
    Seconds(1.0f);
    EXPECT_FALSE(Displayed<SkinStore::UISkinStore>());
    EXPECT_TRUE(Displayed<UIMainMenu>());
    EXPECT_TRUE(Displayed<UIPersistent>());
    EXPECT_FALSE(InPlay());
}

TEST_F(MenuPagesTest, UndoDuringPlayTakesBackThePickedCoins) {
    PlayFromMenu(2);
    ASSERT_TRUE(InPlay());
    // The count is set directly, so no coin has to be reached by sailing. Undo must take it from 3
    // to 0 without leaving play.
    LevelController::SetCoinsPickedAmount(3);
    TapOn(Hud().undoButton);
    EXPECT_EQ(LevelController::CoinsPickedAmount(), 0);
    EXPECT_TRUE(InPlay());
}

TEST_F(MenuPagesTest, SkipFromPlayByAWatchedVideoGoesToTheNextLevel) {
    // The fixture's constructor has already started a run with network ads; this replaces it with
    // one on the dummy source, whose video panel can be tapped like other UI.
    Restart(Content::RewardedAdsSource::Dummy);
    // The first video loads a second after the start.
    Seconds(1.0f);
    ASSERT_TRUE(AdsManager::IsRewardBasedVideoLoaded());
    PlayFromMenu(2);
    ASSERT_TRUE(InPlay());
    TapOn(Hud().skipButton);
    // The cast holds because the module asked for is the one of the Dummy provider.
    auto& dummy = *static_cast<AdDummyHandler*>(AdsManager::ActiveModule(AdProvider::Dummy))->Controller();
    const Engine::SceneObject* panel = dummy.RewardedVideoPanel();
    ASSERT_TRUE(panel != nullptr && panel->ActiveSelf());
    TapOn(*Named(*panel, "RewardButton"));
    Seconds(1.0f);
    EXPECT_EQ(GameController::CurrentLevelIndex(), 3);
}

TEST_F(MenuPagesTest, TheTutorialHandTracesFromTheStartMarkerOnTheFirstLevelOnly) {
    for (const int index : {0, 1, 4}) {
        PlayFromMenu(index);
        ASSERT_TRUE(InPlay()) << index;
        Engine::SceneObject& hand = *Hud().tutorialHand.Get();
        EXPECT_EQ(hand.ActiveInHierarchy(), index == 0) << index;
        if (index == 0) {
            // It rests on the marker at some moment of its loop and draws up the screen from there.
            const glm::vec2 marker = glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(
                LevelController::Instance()->StartPoint()->GetTransform().Position()));
            // Both start values lie far outside real screen distances, so the first frame replaces
            // them.
            float nearest = 1e9f;
            float highest = -1e9f;
            // Stepping through one period frame by frame makes the result independent of where in
            // its loop the hand happens to be.
            for (int i = 0; i < static_cast<int>(TutorialHandStroke::PERIOD / FRAME); ++i) {
                Frames(1);
                nearest = std::min(nearest, glm::distance(Fingertip(hand), marker));
                highest = std::max(highest, Fingertip(hand).y - marker.y);
            }
            EXPECT_LT(nearest, 5.0f);
            EXPECT_GT(highest, 100.0f);
        }
        GameController::Instance()->SkipLevelFromGameplay();
        Seconds(1.0f);
    }
}

TEST_F(MenuPagesTest, TheHudHiddenTwiceWhileItClosesClosesOnceAndStaysUpWhenShownAgain) {
    PlayFromMenu(1);
    ASSERT_TRUE(Displayed<UIGame>());
    UIController::HidePage<UIGame>();
    Frames(1);
    // Comes one frame after the first request, while the page is still closing.
    UIController::HidePage<UIGame>();
    // Shown again the frame after it closed, between the first close and where a second would fall.
    for (int i = 0; i < 60 && Displayed<UIGame>(); ++i)
        Frames(1);
    ASSERT_FALSE(Displayed<UIGame>());
    UIController::ShowPage<UIGame>();
    // 24 frames, enough to pass the moment at which a close left over from the second request
    // would take the page down again.
    Seconds(0.4f);
    EXPECT_TRUE(Displayed<UIGame>());
}

// A phone whose notch takes the top 150 pixels and whose home bar takes the bottom 60.
TEST(MenuPagesOnANotchedPhone, EveryButtonOfTheMenuTheHudAndTheStoreLiesInsideTheSafeArea) {
    TestSupport::TemporaryDataDirectory dataDirectory;
    Engine::HeadlessPlatform platform;
    platform.SetIsPhonePlatform(true);
    platform.SetScreenSize({1080, 1920});
    // The origin is at the bottom left: the area starts above the 60 pixel bar and is 1920 - 60 -
    // 150 = 1710 high, so its top edge is at 1770.
    const Engine::PixelRect safe{0, 60, 1080, 1710};
    platform.SetSafeArea(safe);
    Content::GameRuntime game(platform, nullptr, {});
    game.Runtime().Run(60, FRAME);
    const auto inside = [&](const Engine::SceneObject& object) {
        const Engine::Rect rect = object.GetComponent<Engine::RectTransform>()->WorldRect();
        return rect.min.x >= static_cast<float>(safe.x) && rect.min.y >= static_cast<float>(safe.y) &&
               rect.Max().x <= static_cast<float>(safe.x + safe.width) &&
               rect.Max().y <= static_cast<float>(safe.y + safe.height);
    };
    const auto buttons = [](const UIPage& page) {
        return page.GetSceneObject().GetComponentsInChildren<Engine::Button>(true);
    };
    // The casts give the three pages one pointer type for the list; typeid on the dereferenced
    // pointer still yields the concrete page for ShowPage.
    for (const UIPage* page : {static_cast<const UIPage*>(UIController::GetPage<UIMainMenu>()),
                               static_cast<const UIPage*>(UIController::GetPage<UIGame>()),
                               static_cast<const UIPage*>(UIController::GetPage<SkinStore::UISkinStore>())}) {
        // Shown, so that every canvas is laid out; the fast-forward switch slid in, as while sailing.
        UIController::ShowPage(typeid(*page));
        UIController::GetPage<UIGame>()->ShowFastForward();
        game.Runtime().Run(60, FRAME);
        const auto all = buttons(*page);
        // Without this check a page whose buttons were not found would pass, as the loop below
        // would have nothing to test.
        EXPECT_FALSE(all.empty()) << page->GetSceneObject().Name();
        for (const Engine::Button* button : all) {
            // A grid item may be scrolled out of its viewport, which itself must lie inside.
            const Engine::ScrollRect* scroll =
                button->GetSceneObject().GetComponentInParent<Engine::ScrollRect>();
            const Engine::SceneObject& shown =
                scroll != nullptr ? scroll->viewport.Get()->GetSceneObject() : button->GetSceneObject();
            EXPECT_TRUE(inside(shown)) << button->GetSceneObject().Name();
        }
    }
    // The level text and the coins panel are not among the buttons gathered above, so they are
    // checked one by one.
    const UIPersistent& persistent = *UIController::GetPage<UIPersistent>();
    EXPECT_TRUE(inside(persistent.levelText.Get()->GetSceneObject()));
    EXPECT_TRUE(inside(persistent.coinsPanel.Get()->GetSceneObject()));
}

} // namespace
} // namespace Velora::Tidewatch
