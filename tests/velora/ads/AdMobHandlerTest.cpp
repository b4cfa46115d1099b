/*
 * Checks rewarded videos served by the ad network, from start-up through load, show, answer and
 * retry. Each test adjusts the settings, starts the manager and then runs frames: the network
 * answers on its own thread, and an answer takes effect when a frame drains it on the main thread.
 * The simulation decides whether a load finds a video and how a show ends, so it must be set
 * before the load or show it is meant to affect.
 */
#include "engine/adnetwork/MobileAds.h"
#include "engine/runtime/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/PrintFields.h"
#include "tests/velora/ads/AdsFixture.h"

#include <optional>
#include <string>

namespace AdsTesting {
namespace {

using Outcome = Engine::AdNetworkSimulation::ShowOutcome;

// The manager with the ad network for rewarded videos and nothing else.
class AdMobHandlerTest : public AdsFixture {
protected:
    // The start-up module shares this settings object, so changes made here or at the top of a
    // test count as long as they come before InitManager.
    AdMobHandlerTest() {
        settings->bannerType = AdProvider::Disable;
        settings->interstitialType = AdProvider::Disable;
        settings->rewardedVideoType = AdProvider::AdMob;
        settings->adMobContainer.testDevicesIDs = {"device-a", "device-b"};
    }
    // A failed ASSERT in a helper leaves the helper, not the calling test, so after a timeout the
    // test body runs on and may report further failures.
    void InitAndWait(bool loadOnStart = true) {
        InitManager(loadOnStart);
        ASSERT_TRUE(FramesUntil([] { return AdsManager::IsModuleInititalized(AdProvider::AdMob); }));
    }
    void InitAndLoad() {
        InitAndWait();
        ASSERT_TRUE(FramesUntil([] { return AdsManager::IsRewardBasedVideoLoaded(); }));
    }
    // Builds the simulation afresh from Immediate(), so a call that gives a fill rate alone also
    // puts the outcome back to Earned. 0.0 makes loads fail and 1.0 makes them succeed.
    static void SetFill(float fillRate, Outcome outcome = Outcome::Earned) {
        Engine::AdNetworkSimulation simulation = Immediate();
        simulation.fillRate = fillRate;
        simulation.showOutcome = outcome;
        Engine::MobileAds::SetSimulation(simulation);
    }
};

TEST_F(AdMobHandlerTest, InitialiseSetsTheNetworkUpAndBecomesReadyOnTheMainThread) {
    InitManager(false);
    EXPECT_TRUE(logs.Contains("[AdsManager]: AdMob is trying to initialize!"));
    EXPECT_TRUE(Engine::MobileAds::AppPauseOnBackground());
    const Engine::RequestConfiguration configuration = Engine::MobileAds::GetRequestConfiguration();
    EXPECT_EQ(configuration.testDeviceIds, (std::vector<std::string>{"device-a", "device-b"}));
    EXPECT_EQ(configuration.tagForChildDirectedTreatment,
              Engine::RequestConfiguration::TagForChildDirectedTreatment::Unspecified);
    // No frame runs during this sleep. The network has time to answer on its thread, yet the
    // module must stay uninitialised until a frame delivers that answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(AdsManager::IsModuleInititalized(AdProvider::AdMob));
    EXPECT_TRUE(FramesUntil([] { return AdsManager::IsModuleInititalized(AdProvider::AdMob); }));
    EXPECT_EQ(logs.Count("[AdsManager]: AdMob is initialized!"), 1u);
}

// An empty stored value leaves GDPR_STATE unwritten, which must give the same "0" as a stored 0; a
// stored 1 gives "1".
struct NpaCase {
    const char* name;
    std::optional<int> stored;
    const char* npa;
};

void PrintTo(const NpaCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "stored", c.stored, "npa", c.npa);
}

class NpaTest : public AdMobHandlerTest, public ::testing::WithParamInterface<NpaCase> {};

TEST_P(NpaTest, EveryRequestCarriesTheStoredConsent) {
    if (GetParam().stored)
        Engine::PreferenceStore::SetInt("GDPR_STATE", *GetParam().stored);
    InitAndLoad();
    EXPECT_EQ(AdMob()->GetAdRequest().Extras(),
              (std::map<std::string, std::string>{{"npa", GetParam().npa}}));
    EXPECT_TRUE(logs.Contains(std::string("extras: {npa=") + GetParam().npa + "}"));
}

INSTANTIATE_TEST_SUITE_P(Stored, NpaTest,
                         ::testing::Values(NpaCase{"None", std::nullopt, "0"},
                                           NpaCase{"Personalised", 0, "0"},
                                           NpaCase{"NonPersonalised", 1, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnitCase {
    const char* name;
    bool testMode;
    const char* unit;
};

void PrintTo(const UnitCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "testMode", c.testMode, "unit", c.unit);
}

class AdUnitTest : public AdMobHandlerTest, public ::testing::WithParamInterface<UnitCase> {};

// The live ID is set in both cases, so the Test case shows that test mode wins over a configured
// unit rather than filling in for a missing one.
TEST_P(AdUnitTest, TestModeUsesTheNetworksTestUnit) {
    settings->testMode = GetParam().testMode;
    settings->adMobContainer.androidRewardedVideoID = "ca-app-pub-0000000000000000/1111111111";
    InitAndLoad();
    EXPECT_EQ(AdMob()->GetRewardedVideoID(), GetParam().unit);
    EXPECT_TRUE(logs.Contains(std::string("for ad unit \"") + GetParam().unit + "\""));
}

INSTANTIATE_TEST_SUITE_P(Modes, AdUnitTest,
                         ::testing::Values(UnitCase{"Test", true,
                                                    Velora::AdMobContainer::TEST_ANDROID_REWARDED_VIDEO_ID},
                                           UnitCase{"Live", false, "ca-app-pub-0000000000000000/1111111111"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdMobHandlerTest, ANewContainerHoldsTheNetworksTestUnits) {
    const Velora::AdMobContainer container;
    EXPECT_EQ(container.androidRewardedVideoID, Velora::AdMobContainer::TEST_ANDROID_REWARDED_VIDEO_ID);
    EXPECT_EQ(container.androidAppId, Velora::AdMobContainer::TEST_ANDROID_APP_ID);
}

// After the nth failure in a row the counter stands at n + 1 and the next try comes n + 1 seconds
// later: failures at about 0, 2, 5 and 9 s leave it at 5. A successful load puts it back to 1.
TEST_F(AdMobHandlerTest, FailedLoadsWaitTwoThreeAndFourSecondsAndASuccessResetsTheWait) {
    SetFill(0.0f);
    InitAndWait();
    const char* failed = "[AdsManager]: HandleRewardBasedVideoFailedToLoad event received with message: ";
    std::vector<double> failures;
    size_t seen = 0;
    // Runs once per frame and stamps a newly logged failure with that frame's time, so a stamp is
    // only as exact as the frame length.
    auto track = [&] {
        if (logs.Count(failed) > seen) {
            seen = logs.Count(failed);
            failures.push_back(Engine::Time::UnscaledTimeDouble());
        }
    };
    while (failures.size() < 4 && Engine::Time::UnscaledTimeDouble() < 30.0) {
        Frame();
        track();
    }
    ASSERT_EQ(failures.size(), 4u);
    // The timer fires in a frame, and the answer comes at the next drain.
    const double frame = 2.5 * FRAME;
    EXPECT_NEAR(failures[1] - failures[0], 2.0, frame);
    EXPECT_NEAR(failures[2] - failures[1], 3.0, frame);
    EXPECT_NEAR(failures[3] - failures[2], 4.0, frame);
    EXPECT_EQ(AdMob()->RewardedRetryAttempt(), 5);

    SetFill(1.0f);
    // The pending retry is about 5 s away, and 400 frames of 1/60 s cover about 6.7 s, enough to
    // reach it.
    ASSERT_TRUE(FramesUntil([] { return AdsManager::IsRewardBasedVideoLoaded(); }, 400));
    EXPECT_EQ(AdMob()->RewardedRetryAttempt(), 1);

    // The held video is used up by a show; its next load fails and waits 2 s again.
    SetFill(0.0f, Outcome::ClosedWithoutReward);
    AdsManager::ShowRewardBasedVideo([](bool) {}, false);
    ASSERT_TRUE(FramesUntil([&] {
        track();
        return failures.size() == 5;
    }));
    while (failures.size() < 6 && Engine::Time::UnscaledTimeDouble() < 60.0) {
        Frame();
        track();
    }
    ASSERT_EQ(failures.size(), 6u);
    EXPECT_NEAR(failures[5] - failures[4], 2.0, frame);
}

TEST_F(AdMobHandlerTest, OneRetryTimerAndOneLoadAtATime) {
    SetFill(0.0f);
    InitAndWait(false);
    AdsManager::RequestRewardBasedVideo();
    AdsManager::RequestRewardBasedVideo();
    EXPECT_TRUE(AdMob()->IsRewardedLoading());
    // The first frame ends by waiting until the network's answer is queued, and the second drains
    // it at the latest. One failure after two requests shows that the second request was dropped
    // while the first was loading.
    Frame();
    Frame();
    EXPECT_EQ(logs.Count("HandleRewardBasedVideoFailedToLoad"), 1u);
    EXPECT_TRUE(AdMob()->IsRetryPending());
    // A failure while the timer waits leaves that timer as it is.
    AdsManager::RequestRewardBasedVideo();
    Frame();
    Frame();
    EXPECT_EQ(logs.Count("HandleRewardBasedVideoFailedToLoad"), 2u);
    EXPECT_TRUE(AdMob()->IsRetryPending());
}

TEST_F(AdMobHandlerTest, EarningTheRewardStartsTheNextLoadAtOnce) {
    InitAndLoad();
    bool loadingWhenAnswered = false;
    std::vector<bool> answers;
    AdsManager::ShowRewardBasedVideo(
        [&](bool result) {
            answers.push_back(result);
            // Read inside the callback: when the game hears of the reward, the next load must
            // already be running or done. A check after the wait would also accept a load started
            // later.
            loadingWhenAnswered = AdMob()->IsRewardedLoading() || AdsManager::IsRewardBasedVideoLoaded();
        },
        false);
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(loadingWhenAnswered);
    EXPECT_TRUE(logs.Contains("[AdsManager]: HandleRewardBasedVideoRewarded event received"));
    EXPECT_TRUE(FramesUntil([] { return AdsManager::IsRewardBasedVideoLoaded(); }));
    EXPECT_EQ(logs.Count("Rewarded ad loaded with response"), 2u);
}

TEST_F(AdMobHandlerTest, ALoadFailingWhileAVideoPlaysLeavesTheAnswerToThatVideo) {
    InitAndLoad();
    Engine::AdNetworkSimulation simulation = Immediate();
    simulation.fillRate = 0.0f;
    // The show lasts 0.1 s while loads still take no time, so the failed load is reported first,
    // with the video still on screen.
    simulation.showSeconds = 0.1;
    Engine::MobileAds::SetSimulation(simulation);
    std::vector<bool> answers;
    AdsManager::ShowRewardBasedVideo([&](bool result) { answers.push_back(result); }, false);
    AdsManager::RequestRewardBasedVideo();
    ASSERT_TRUE(FramesUntil([&] { return logs.Contains("HandleRewardBasedVideoFailedToLoad"); }));
    EXPECT_TRUE(answers.empty()) << "the video on screen is still to be answered";
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }, 5000));
    EXPECT_EQ(answers, std::vector<bool>{true}) << "the watched video pays its reward";
}

// One way a show can end and what must follow. The fill rate and outcome are inputs, the rest are
// expectations; a fillRate of 0 means there is no video to show.
struct NetworkShowCase {
    const char* name;
    float fillRate;
    Outcome outcome;
    bool answer;
    bool errorMessage;
    const char* log;
    bool reloadsAtOnce;
    bool retryPending;
};

void PrintTo(const NetworkShowCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "fillRate", c.fillRate, "outcome", c.outcome, "answer",
                             c.answer, "errorMessage", c.errorMessage, "log", c.log, "reloadsAtOnce",
                             c.reloadsAtOnce, "retryPending", c.retryPending);
}

class NetworkShowTest : public AdMobHandlerTest, public ::testing::WithParamInterface<NetworkShowCase> {};

TEST_P(NetworkShowTest, EachShowIsAnsweredOnceOnTheMainThreadAndTheGameResumes) {
    const NetworkShowCase& c = GetParam();
    if (c.fillRate > 0.0f) {
        InitAndLoad();
    } else {
        // Nothing will load here, so InitAndLoad would time out. A pending retry marks the point
        // where the first load has failed.
        SetFill(0.0f);
        InitAndWait();
        ASSERT_TRUE(FramesUntil([] { return AdMob()->IsRetryPending(); }));
    }
    // Set after the first load, so that it governs the show and the load that follows it.
    SetFill(c.fillRate, c.outcome);
    // 0.75 differs from both the paused 0 and the usual 1, so the final check tells a restored
    // scale from a reset one.
    Engine::Time::SetTimeScale(0.75f);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<bool> answers;
    std::vector<std::thread::id> threads;
    bool pausedWhenShown = false;
    AdsManager::ShowRewardBasedVideo(
        [&](bool result) {
            answers.push_back(result);
            threads.push_back(std::this_thread::get_id());
        },
        true);
    pausedWhenShown = c.fillRate > 0.0f ? Engine::Time::TimeScale() == 0.0f : true;
    // Even an immediate refusal has to go through the queue; the callback must not run inside the
    // show call.
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(FramesUntil([&] { return !answers.empty() && !AdsManager::IsAdOnScreen(); }));
    // Further frames let a second answer show up and the reload finish before the counts are read.
    Frames(5);

    EXPECT_TRUE(pausedWhenShown);
    EXPECT_EQ(answers, std::vector<bool>{c.answer});
    EXPECT_EQ(threads, std::vector<std::thread::id>{mainThread});
    EXPECT_EQ(Engine::Time::TimeScale(), 0.75f);
    EXPECT_EQ(logs.Contains("Network error. Please try again later"), c.errorMessage);
    EXPECT_TRUE(logs.Contains(c.log)) << c.log;
    if (c.reloadsAtOnce) {
        EXPECT_EQ(logs.Count("Rewarded ad loaded with response"), 2u);
    }
    EXPECT_EQ(AdMob()->IsRetryPending(), c.retryPending);
}

// FailedToShow had a video, yet it goes to the retry timer instead of reloading at once, and it
// gives no network error message though the show asked for one. Closing early forfeits the reward
// but reloads like a full view.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, NetworkShowTest,
    ::testing::Values(NetworkShowCase{"Earned", 1.0f, Outcome::Earned, true, false,
                                      "HandleRewardBasedVideoClosed event received", true, false},
                      NetworkShowCase{"ClosedEarly", 1.0f, Outcome::ClosedWithoutReward, false, false,
                                      "HandleRewardBasedVideoClosed event received", true, false},
                      NetworkShowCase{"NoFill", 0.0f, Outcome::Earned, false, true,
                                      "HandleRewardBasedVideoFailedToLoad", false, true},
                      NetworkShowCase{
                          "FailedToShow", 1.0f, Outcome::FailedToShow, false, false,
                          "HandleRewardBasedVideoFailedToShow event received with message: ", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace AdsTesting
