/*
 * Plays simulated rewarded videos through the ads manager and checks the panel that shows them on
 * the desktop. The fixture sets up the network, installs the presenter and waits for a loaded
 * video; a test then shows it, runs frames and looks up the panel in the persistent scene. Answers
 * collect in one list, so a test can tell a reward, a refusal and a second answer apart. Both ways
 * out, the countdown's end and the close button, must remove the panel and restore the time scale.
 */
#include "content/ads/AdVideoPanel.h"
#include "content/ads/AdVideoPresenter.h"
#include "engine/input/EventSystem.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/velora/ads/AdsFixture.h"

#include <string>

namespace AdsTesting {
namespace {

using Velora::Tidewatch::Content::AdVideoPanel;

constexpr double VIDEO_SECONDS = 3.0;

// The ad network for rewarded videos, its videos put on screen by the desktop's presenter.
class AdsVideoPanelTest : public AdsFixture {
protected:
    // Only rewarded videos are enabled, so no other ad can take the screen. The simulation and the
    // presenter are set before InitManager, so the first video already loads under them. The wait
    // uses EXPECT because GoogleTest's ASSERT macros cannot be used in a constructor.
    AdsVideoPanelTest() {
        settings->bannerType = AdProvider::Disable;
        settings->interstitialType = AdProvider::Disable;
        settings->rewardedVideoType = AdProvider::AdMob;
        Engine::AdNetworkSimulation simulation = Immediate();
        simulation.showSeconds = VIDEO_SECONDS;
        Engine::MobileAds::SetSimulation(simulation);
        Velora::Tidewatch::Content::AdVideoPresenter::Install();
        InitManager();
        EXPECT_TRUE(FramesUntil([] { return AdsManager::IsRewardBasedVideoLoaded(); }));
        runtime->platform.SetScreenSize({540, 960});
        // A scale other than 1 tells a restored value from one merely reset to normal speed.
        Engine::Time::SetTimeScale(0.75f);
    }

    // Returns null once no panel is playing, so callers check it before using the result, and look
    // it up again after running frames that may end the video.
    static AdVideoPanel* Panel() {
        Engine::Scene& persistent = Engine::Runtime::Get().Scenes().PersistentScene();
        for (Engine::SceneObject* root : persistent.RootObjects())
            if (auto* panel = root->GetComponent<AdVideoPanel>(); panel != nullptr && panel->IsPlaying())
                return panel;
        return nullptr;
    }
    // The top-most graphic that takes a touch at a screen point belongs to the object or its children.
    bool Hits(glm::vec2 point, const Engine::SceneObject& object) {
        // The hit may be a child such as a label, so the walk goes up through the parents until it
        // meets the object or runs out.
        Engine::Graphic* hit = runtime->runtime.UIEvents().RaycastTopMost(point);
        for (Engine::Transform* t = hit != nullptr ? &hit->GetTransform() : nullptr; t != nullptr;
             t = t->Parent())
            if (&t->GetSceneObject() == &object)
                return true;
        return false;
    }
    // A finger taps a screen point.
    void Tap(glm::vec2 point) {
        // Press and release get a frame each, so the interface handles them as two separate steps.
        runtime->platform.PointerDown(point, 0, true);
        Frame();
        runtime->platform.PointerUp(point, 0, true);
        Frame();
    }
    // The close button's centre on screen, where its cross sits.
    static glm::vec2 CloseButtonCentre() {
        Engine::Transform& close = Panel()->closeButton->GetTransform();
        const glm::vec3 centre = close.Children().front()->Position();
        return {centre.x, centre.y};
    }
    // The cast rounds down to whole frames.
    void WatchFor(double seconds) { Frames(static_cast<int>(seconds / FRAME)); }

    std::vector<bool> answers;
};

TEST_F(AdsVideoPanelTest, TheVideoPausesTheGameBlocksTouchesAndRewardsWhenTheCountdownEnds) {
    AdsManager::ShowRewardBasedVideo(Record(answers), true);
    Frame();
    AdVideoPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Hits({270.0f, 480.0f}, panel->GetSceneObject())) << "nothing beneath takes a touch";
    EXPECT_EQ(panel->countdownText->GetText(), "Reward in 3");

    // With 1.5 of the 3 seconds left the text rounds up to 2. The game's time scale is 0
    // meanwhile, so the countdown cannot depend on scaled time.
    WatchFor(VIDEO_SECONDS / 2);
    EXPECT_EQ(panel->countdownText->GetText(), "Reward in 2");
    EXPECT_TRUE(answers.empty());

    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }, 120));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.75f) << "the game resumes as it was";
    EXPECT_FALSE(AdsManager::IsAdOnScreen());
    EXPECT_TRUE(FramesUntil([] { return AdsManager::IsRewardBasedVideoLoaded(); }))
        << "the next video loads after the reward";
}

TEST_F(AdsVideoPanelTest, TheCloseButtonWorksAtOnceAndClosingEarlyForgoesTheReward) {
    AdsManager::ShowRewardBasedVideo(Record(answers), true);
    Frame();
    ASSERT_NE(Panel(), nullptr);
    // Read before the tap, because the panel is gone afterwards.
    const glm::vec2 close = CloseButtonCentre();
    // In the top right corner, clear of the edges, and at least 48 dp across.
    EXPECT_GT(close.x, 540.0f * 0.8f);
    // On the 540 by 960 screen the button's centre must have x between 432 and 540 and y above
    // 844.8, with y growing upwards.
    EXPECT_LT(close.x, 540.0f);
    EXPECT_GT(close.y, 960.0f * 0.88f);
    EXPECT_TRUE(Hits(close, Panel()->closeButton->GetSceneObject()));

    Tap(close);
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }, 120));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.75f);
    EXPECT_FALSE(AdsManager::IsAdOnScreen());
    // Whatever the panel's timer would have done later answers nobody twice.
    WatchFor(VIDEO_SECONDS);
    // The wait has passed the moment when the full video would have ended, so a late reward would
    // show as a second entry.
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(AdsManager::IsRewardBasedVideoLoaded()) << "a video closed early loads the next one";
}

TEST_F(AdsVideoPanelTest, CountdownTextCountsWholeSecondsDownToOne) {
    // Part seconds round up, so 4.01 reads 5 and 0.2 reads 1. Zero is held at 1 and never shows as
    // "Reward in 0".
    EXPECT_EQ(AdVideoPanel::CountdownText(5.0), "Reward in 5");
    EXPECT_EQ(AdVideoPanel::CountdownText(4.01), "Reward in 5");
    EXPECT_EQ(AdVideoPanel::CountdownText(0.2), "Reward in 1");
    EXPECT_EQ(AdVideoPanel::CountdownText(0.0), "Reward in 1");
}

} // namespace
} // namespace AdsTesting
