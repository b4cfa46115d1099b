/*
 * Checks the page manager through its static calls, using probe pages that count what they are
 * asked to do and report back at once or after a delay. ShowPage and HidePage start a page's
 * animation, and the page's own report completes the transition, raises the event and, for a hide,
 * runs the waiting callback. Until that report a hiding page counts as displayed. Further tests
 * cover popup events, canvas scaling, placing an element over a world point, and the currency
 * cloud's lifetime.
 */
#include "PageManagerFixture.h"

#include "tests/support/PrintFields.h"
#include "velora/currencies/FloatingCloud.h"
#include "velora/ui/IPopupWindow.h"

#include <string>
#include <typeindex>
#include <vector>

namespace {

using TestSupport::AbsentPage;
using TestSupport::GameHud;
using TestSupport::MenuPage;
using TestSupport::PageManagerFixture;
using TestSupport::SlowerPage;
using TestSupport::SlowPage;
using Velora::UIController;
using Velora::UIPage;

// Records opened and closed events in order, as text such as "opened Menu".
class PageManager : public PageManagerFixture {
protected:
    PageManager() {
        // The pages are built before the handlers are added, so events from the setup cannot reach
        // the log.
        BuildPages();
        opened = UIController::OnPageOpenedEvent.Add(
            [this](UIPage& page, std::type_index type) { events.push_back("opened " + Name(page, type)); });
        closed = UIController::OnPageClosedEvent.Add(
            [this](UIPage& page, std::type_index type) { events.push_back("closed " + Name(page, type)); });
    }
    ~PageManager() override {
        // The events are static and outlive the fixture, while the handlers capture this, so they
        // have to be removed here.
        UIController::OnPageOpenedEvent.Remove(opened);
        UIController::OnPageClosedEvent.Remove(closed);
    }
    // The page's object name, checked against the reported type.
    std::string Name(UIPage& page, std::type_index type) {
        // UIPage is polymorphic, so typeid gives the page's concrete type, which the event must
        // report rather than the base.
        EXPECT_EQ(type, std::type_index(typeid(page)));
        return page.GetSceneObject().Name();
    }

    std::vector<std::string> events;
    Engine::HandlerId opened = 0;
    Engine::HandlerId closed = 0;
};

TEST_F(PageManager, RegistersThePagesOfItsChildrenInOrder) {
    // The fixture's "Decoration" child is no page and must not appear. The order is that in which
    // the children were created.
    const std::vector<UIPage*> expected = {game, menu, slow, slower};
    EXPECT_EQ(UIController::Pages(), expected);
    EXPECT_EQ(UIController::GetPage<MenuPage>(), menu);
    EXPECT_EQ(UIController::GetPage<SlowerPage>(), slower);
    EXPECT_EQ(UIController::GamePage(), game);
    EXPECT_EQ(UIController::MainCanvas(), root->GetComponent<Engine::Canvas>());
}

TEST_F(PageManager, AMissingPageIsNone) {
    EXPECT_EQ(UIController::GetPage<AbsentPage>(), nullptr);
    UIController::ShowPage<AbsentPage>();
    // Counted before the hide below, so the single error belongs to ShowPage.
    EXPECT_EQ(logs.Count("[UI Module] Page", Engine::LogLevel::Error), 1u);
    int closedCalls = 0;
    UIController::HidePage<AbsentPage>([&] { ++closedCalls; });
    // A hide with nothing to close still calls back, so a caller that chains its next step on it
    // does not get stuck.
    EXPECT_EQ(closedCalls, 1);
}

TEST_F(PageManager, InitialisesEveryPageOnceAndHidesIt) {
    for (UIPage* page : UIController::Pages()) {
        EXPECT_FALSE(page->IsPageDisplayed());
        EXPECT_FALSE(CanvasOf(*page));
    }
    EXPECT_EQ(game->initialised, 1);
    EXPECT_EQ(menu->initialised, 1);
    EXPECT_EQ(slow->initialised, 1);
    EXPECT_EQ(slower->initialised, 1);
}

TEST_F(PageManager, ShowPlaysTheAnimationBeforeTheCanvasComesOn) {
    UIController::ShowPage<MenuPage>();
    EXPECT_EQ(menu->shows, 1);
    // The probe reads its canvas from inside PlayShowAnimation, which is how the order becomes
    // visible afterwards.
    EXPECT_FALSE(menu->canvasEnabledDuringShow);
    EXPECT_TRUE(menu->IsPageDisplayed());
    EXPECT_TRUE(CanvasOf(*menu));
    EXPECT_TRUE(InputOf(*menu));
    EXPECT_EQ(events, std::vector<std::string>{"opened Menu"});

    // The page is already displayed, so a second show does nothing and its animation count stays
    // at 1.
    UIController::ShowPage<MenuPage>();
    EXPECT_EQ(menu->shows, 1);
}

TEST_F(PageManager, HideTurnsTouchesOffFirstAndCallsBackWhenThePageHasClosed) {
    UIController::ShowPage<GameHud>();
    UIController::ShowPage<SlowPage>();
    // Switched off so that the check after closing can show that a closing page turns the HUD's
    // input back on.
    UIController::SetGameUIInputState(false);
    int closedCalls = 0;
    UIController::HidePage<SlowPage>([&] { ++closedCalls; });
    EXPECT_FALSE(slow->inputEnabledDuringHide);
    EXPECT_TRUE(slow->IsPageDisplayed());
    EXPECT_TRUE(CanvasOf(*slow));

    // Ten frames make 0.2 s, short of the page's 0.3 s closing delay; six more make 0.32 s, just
    // past it.
    Frames(10, 0.02f);
    EXPECT_EQ(closedCalls, 0);
    EXPECT_TRUE(slow->IsPageDisplayed());
    Frames(6, 0.02f);
    EXPECT_EQ(closedCalls, 1);
    EXPECT_FALSE(slow->IsPageDisplayed());
    EXPECT_FALSE(CanvasOf(*slow));
    EXPECT_TRUE(InputOf(*game));
    EXPECT_EQ(events.back(), "closed Slow");
    // Further frames show that the callback is used up and does not run again.
    Frames(20, 0.02f);
    EXPECT_EQ(closedCalls, 1);
}

TEST_F(PageManager, HidingAPageThatIsNotDisplayedCallsBackAtOnce) {
    int closedCalls = 0;
    UIController::HidePage<SlowPage>([&] { ++closedCalls; });
    EXPECT_EQ(closedCalls, 1);
    // The animation is not started and no closed event is raised; the callback is all that
    // happens.
    EXPECT_EQ(slow->hides, 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(PageManager, APageThatClosesAtOnceCompletesItsHideInTheCall) {
    UIController::ShowPage<MenuPage>();
    int closedCalls = 0;
    // With no delay the page reports itself closed from inside PlayHideAnimation, so the callback
    // must already be stored when the animation starts.
    UIController::HidePage<MenuPage>([&] { ++closedCalls; });
    EXPECT_EQ(closedCalls, 1);
    EXPECT_FALSE(menu->IsPageDisplayed());
    EXPECT_EQ(events, (std::vector<std::string>{"opened Menu", "closed Menu"}));
}

// One slot holds the pending callback: a later hide replaces it, and the replaced one never runs.
TEST_F(PageManager, ASecondHideReplacesThePendingCallback) {
    UIController::ShowPage<SlowPage>();
    UIController::ShowPage<SlowerPage>();
    int first = 0;
    int second = 0;
    UIController::HidePage<SlowPage>([&] { ++first; });
    UIController::HidePage<SlowerPage>([&] { ++second; });
    // 0.8 s is past both closing delays, 0.3 s and 0.5 s. The counts say how often each callback
    // ran, not which closing ran it.
    Frames(40, 0.02f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(slow->IsPageDisplayed());
    EXPECT_FALSE(slower->IsPageDisplayed());
}

TEST_F(PageManager, AHidingPageStillCountsAsDisplayed) {
    UIController::ShowPage<SlowPage>();
    UIController::HidePage<SlowPage>();
    // Ignored, because the page is still displayed while it closes. The hide after it is not
    // ignored and plays the animation a second time.
    UIController::ShowPage<SlowPage>();
    EXPECT_EQ(slow->shows, 1);
    UIController::HidePage<SlowPage>();
    EXPECT_EQ(slow->hides, 2);
    // 0.4 s lets the closing finish, after which the page can be shown again.
    Frames(20, 0.02f);
    UIController::ShowPage<SlowPage>();
    EXPECT_EQ(slow->shows, 2);
}

// A page hidden from inside a closed callback keeps its own callback until it has closed.
TEST_F(PageManager, AHideFromInsideAClosedCallbackKeepsItsCallback) {
    UIController::ShowPage<SlowPage>();
    UIController::ShowPage<SlowerPage>();
    int inner = 0;
    // The inner hide stores its callback while the outer one is running. Emptying the slot after
    // the outer callback returned would lose it.
    UIController::HidePage<SlowPage>([&] { UIController::HidePage<SlowerPage>([&] { ++inner; }); });
    // After 0.32 s the first page has closed and the second has just begun its 0.5 s; the 0.6 s
    // below covers the rest.
    Frames(16, 0.02f);
    EXPECT_FALSE(slow->IsPageDisplayed());
    EXPECT_EQ(inner, 0);
    Frames(30, 0.02f);
    EXPECT_FALSE(slower->IsPageDisplayed());
    EXPECT_EQ(inner, 1);
}

TEST_F(PageManager, ResetPagesUnloadsTheDisplayedPages) {
    UIController::ShowPage<MenuPage>();
    UIController::ShowPage<SlowPage>();
    UIController::ResetPages();
    for (UIPage* page : UIController::Pages()) {
        EXPECT_FALSE(page->IsPageDisplayed());
        EXPECT_FALSE(CanvasOf(*page));
    }
    // The pages are taken down directly, without the hide animation, so nothing is left to wait
    // for.
    EXPECT_EQ(menu->hides, 0);
}

TEST_F(PageManager, TheGameHudInputCanBeSwitched) {
    UIController::SetGameUIInputState(false);
    EXPECT_FALSE(InputOf(*game));
    UIController::SetGameUIInputState(true);
    EXPECT_TRUE(InputOf(*game));
}

class Popup final : public Velora::IPopupWindow {
public:
    bool IsOpened() const override { return false; }
};

TEST_F(PageManager, PopupWindowsReportTheirState) {
    Popup popup;
    std::vector<bool> states;
    // The handler captures locals by reference and the event is static, so it is removed before
    // the test ends.
    const auto id = UIController::OnPoupWindowStateChanged.Add([&](Velora::IPopupWindow& window, bool state) {
        EXPECT_EQ(&window, &popup);
        states.push_back(state);
    });
    UIController::OnPopupWindowOpened(popup);
    UIController::OnPopupWindowClosed(popup);
    UIController::OnPoupWindowStateChanged.Remove(id);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

struct ScreenCase {
    std::string name;
    glm::ivec2 screen;
    bool wide;
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "screen", c.screen, "wide", c.wide);
}

// Uses the plain fixture, not PageManager, because the screen size has to be set before the
// controller is initialised.
class CanvasMatch : public PageManagerFixture, public ::testing::WithParamInterface<ScreenCase> {};

// An upright 9:16 phone matches the width; anything wider matches the height.
TEST_P(CanvasMatch, FollowsTheScreenShape) {
    test.platform.SetScreenSize(GetParam().screen);
    AddPage<GameHud>("Game");
    controller->Initialise<GameHud>();
    EXPECT_EQ(UIController::IsTablet(), GetParam().wide);
    EXPECT_EQ(UIController::CanvasScaler()->MatchWidthOrHeight(), GetParam().wide ? 1.0f : 0.0f);
}

// The limit is a width to height ratio of 1080 / 1920 = 0.5625, which itself is not wide. 1081 /
// 1920 is about 0.5630 and already counts as wide, while 1080 / 2400 = 0.45 does not.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasMatch,
                         ::testing::Values(ScreenCase{"Phone1080x1920", {1080, 1920}, false},
                                           ScreenCase{"Tablet1536x2048", {1536, 2048}, true},
                                           ScreenCase{"TallPhone1080x2400", {1080, 2400}, false},
                                           ScreenCase{"JustWider1081x1920", {1081, 1920}, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PageManagerFixture, FixesAWorldPointToTheScreen) {
    AddPage<GameHud>("Game");
    controller->Initialise<GameHud>();
    Engine::SceneObject& target = Create("Target");
    target.GetTransform().SetPosition({1.0f, 2.0f, 10.0f});
    // The offset is added in world space before projecting: y is 2 - 2 = 0. The depth is dropped,
    // so z comes back as 0.
    const glm::vec3 ahead = UIController::FixUIElementToWorld(target.GetTransform(), {0.0f, -2.0f, 0.0f});
    const glm::vec3 expected = camera->WorldToScreenPoint({1.0f, 0.0f, 10.0f});
    EXPECT_FLOAT_EQ(ahead.x, expected.x);
    EXPECT_FLOAT_EQ(ahead.y, expected.y);
    EXPECT_EQ(ahead.z, 0.0f);

    // Behind the camera: brought forward onto the plane one unit in front of it.
    target.GetTransform().SetPosition({1.0f, 0.0f, -5.0f});
    const glm::vec3 behind = UIController::FixUIElementToWorld(target.GetTransform(), glm::vec3(0.0f));
    const glm::vec3 onPlane = camera->WorldToScreenPoint({1.0f, 0.0f, 1.0f});
    EXPECT_FLOAT_EQ(behind.x, onPlane.x);
    EXPECT_FLOAT_EQ(behind.y, onPlane.y);
    // 540 is half of a 1080-pixel width. A point to the right must stay on the right, although
    // projecting from behind the camera would mirror it.
    EXPECT_GT(behind.x, 540.0f);
}

} // namespace

namespace TestSupport {

// The manager brings the currency cloud up with the pages and clears it when it goes.
class PageManagerWithCloud : public PageManagerFixture {};

TEST_F(PageManagerWithCloud, InitialisesTheCurrencyCloudWithThePagesAndClearsItWhenDestroyed) {
    const Engine::Template coin{"Coin", [](Engine::SceneObject&) {}};
    // Set before BuildPages, which runs the initialisation that brings the cloud up.
    controller->currencyCloud =
        std::make_shared<Velora::FloatingCloud>(std::vector<Velora::FloatingCloud::Data>{{"Coins", coin}});
    const int32_t hash = Velora::FloatingCloud::StringToHash("Coins");
    BuildPages();
    EXPECT_NE(Velora::FloatingCloud::GetCase(hash), nullptr);
    Engine::Destroy(*root);
    // One frame carries out the destruction of the canvas and, with it, of the manager that clears
    // the cloud.
    Frames(1, 0.02f);
    EXPECT_EQ(Velora::FloatingCloud::GetCase(hash), nullptr);
}

} // namespace TestSupport
