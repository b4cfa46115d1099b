/*
 * Puts the dummy ad provider through its paces by way of the ads manager, calling the panel's
 * button handlers directly and checking panel visibility, time scale and the answers given to
 * callbacks. A rewarded answer arrives in the frame after the press, so the tests tick before they
 * read the recorded answers. Rewarded buttons and banner edges are table driven, with one test for
 * each row; the others cover the canvas's scene, the interstitial and a missing canvas template.
 */
#include "engine/input/EventSystem.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "tests/support/PrintFields.h"
#include "tests/velora/ads/AdsFixture.h"

#include <string>

namespace AdsTesting {
namespace {

using Velora::AdDummyController;
using Velora::BannerPosition;

class AdDummyTest : public AdsFixture {
protected:
    // Ticks frames until the rewarded video reports loaded, so that the show that follows has a
    // video to present.
    void InitAndLoad() {
        InitManager();
        ASSERT_TRUE(FramesUntil([] { return AdsManager::IsRewardBasedVideoLoaded(); }));
        ASSERT_NE(DummyController(), nullptr);
    }
    // True when the top-most graphic at the screen's centre belongs to the object or its children.
    bool CentreHits(const Engine::SceneObject& object) {
        const glm::ivec2 size = runtime->platform.ScreenSize();
        Engine::Graphic* hit = runtime->runtime.UIEvents().RaycastTopMost(glm::vec2(size) * 0.5f);
        // Climbs from the hit graphic through its parents, since the graphic on top may be a child
        // deep inside the panel.
        for (Engine::Transform* t = hit != nullptr ? &hit->GetTransform() : nullptr; t != nullptr;
             t = t->Parent())
            if (&t->GetSceneObject() == &object)
                return true;
        // Reached when the hit lies outside the object, and also when nothing was hit, as the loop
        // then starts from null.
        return false;
    }
};

struct ButtonCase {
    const char* name;
    // The handler this row presses, called through the pointer on the live controller.
    void (AdDummyController::*press)();
    // The answer the callback should get: true for the reward button, false for closing early.
    bool expected;
};

// Found by GoogleTest through argument-dependent lookup; the member pointer is left out, the name
// already telling which button it is.
void PrintTo(const ButtonCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "expected", c.expected);
}

class DummyRewardedButtonTest : public AdDummyTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(DummyRewardedButtonTest, ThePanelPausesTheGameBlocksTouchesAndItsButtonAnswers) {
    InitAndLoad();
    // A scale other than 1 shows that closing brings back the earlier value and does not just
    // reset it to 1.
    Engine::Time::SetTimeScale(0.5f);
    std::vector<bool> answers;
    AdsManager::ShowRewardBasedVideo(Record(answers), true);
    Engine::SceneObject& panel = *DummyController()->RewardedVideoPanel();
    Frame();

    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(AdsManager::IsAdOnScreen());
    EXPECT_TRUE(CentreHits(panel));
    EXPECT_TRUE(answers.empty());

    (DummyController()->*GetParam().press)();
    // The panel and the time scale go back within the press itself, while the answer waits for the
    // next frame.
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
    EXPECT_TRUE(answers.empty());
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{GetParam().expected});
    EXPECT_FALSE(CentreHits(panel));
    // A further press of either button finds no panel and answers nothing.
    DummyController()->OnRewardButton();
    DummyController()->OnRewardedCloseButton();
    // An answer takes one frame to arrive, so two are enough for a wrong second one to show up.
    Frames(2);
    EXPECT_EQ(answers.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, DummyRewardedButtonTest,
                         ::testing::Values(ButtonCase{"Reward", &AdDummyController::OnRewardButton, true},
                                           ButtonCase{"Close", &AdDummyController::OnRewardedCloseButton,
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pivot and both anchors share the y of the edge, 0 for the bottom and 1 for the top, while the
// anchors run from x 0 to 1. The strip therefore spans the full width and extends inward from its
// edge.
struct BannerCase {
    const char* name;
    BannerPosition position;
    glm::vec2 pivot;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
};

void PrintTo(const BannerCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "position", c.position, "pivot", c.pivot, "anchorMin",
                             c.anchorMin, "anchorMax", c.anchorMax);
}

class DummyBannerTest : public AdDummyTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(DummyBannerTest, TheStripSitsOnTheSettingsEdge) {
    // Set before the manager starts, because the strip is expected to be in place once InitManager
    // returns.
    settings->dummyContainer.bannerPosition = GetParam().position;
    InitManager(false);
    Engine::SceneObject& strip = *DummyController()->BannerObject();
    const Engine::RectTransform& rect = Engine::RectTransform::Of(strip);
    EXPECT_EQ(rect.Pivot(), GetParam().pivot);
    EXPECT_EQ(rect.AnchorMin(), GetParam().anchorMin);
    EXPECT_EQ(rect.AnchorMax(), GetParam().anchorMax);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0.0f));

    // The manager never shows a banner; the provider can.
    AdsManager::ShowBanner();
    EXPECT_FALSE(strip.ActiveSelf());
    AdsManager::ActiveModule(AdProvider::Dummy)->ShowBanner();
    EXPECT_TRUE(strip.ActiveSelf());
    AdsManager::ActiveModule(AdProvider::Dummy)->HideBanner();
    EXPECT_FALSE(strip.ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Edges, DummyBannerTest,
    ::testing::Values(BannerCase{"Bottom", BannerPosition::Bottom, {0.5f, 0.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}},
                      BannerCase{"Top", BannerPosition::Top, {0.5f, 1.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdDummyTest, TheCanvasIsKeptAcrossSceneLoads) {
    InitManager(false);
    ASSERT_NE(DummyController(), nullptr);
    // Index -1 belongs to no scene of the build list, so the canvas is not in one that a load
    // replaces.
    EXPECT_EQ(DummyController()->GetSceneObject().GetScene().BuildIndex(), -1);
}

TEST_F(AdDummyTest, TheInterstitialPanelAnswersDisplayedWhenClosed) {
    InitManager(false);
    Velora::AdProviderHandler& handler = *AdsManager::ActiveModule(AdProvider::Dummy);
    handler.RequestInterstitial();
    EXPECT_TRUE(handler.IsInterstitialLoaded());
    std::vector<bool> answers;
    // The manager answers its own requests false at once; a panel the provider shows answers when closed.
    AdsManager::ShowInterstitial(Record(answers), false);
    Frame();
    // Goes straight to the provider and passes no callback, so this panel has no recorder of its
    // own.
    handler.ShowInterstitial(nullptr);
    EXPECT_TRUE(DummyController()->InterstitialPanel()->ActiveSelf());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    DummyController()->OnInterstitialCloseButton();
    EXPECT_FALSE(DummyController()->InterstitialPanel()->ActiveSelf());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    Frame();
    // Still the single false from the manager's own request; closing the provider's panel added
    // nothing.
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(AdDummyTest, WithoutACanvasTemplateTheErrorIsLoggedAndShowsAnswerFalse) {
    // Cleared before the manager starts, so there is no template to make the canvas from.
    module.DummyCanvasTemplate = {};
    InitManager();
    EXPECT_EQ(logs.Count("[AdsManager]: Dummy controller can't be null!", Engine::LogLevel::Error), 1u);
    // The video reports loaded even without a canvas, so the false below does not come from a load
    // that never finished.
    ASSERT_TRUE(FramesUntil([] { return AdsManager::IsRewardBasedVideoLoaded(); }));
    std::vector<bool> answers;
    AdsManager::ShowRewardBasedVideo(Record(answers), false);
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{false});
    // With no panel there is no button to resume the game, so the show must not have paused it.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

} // namespace
} // namespace AdsTesting
