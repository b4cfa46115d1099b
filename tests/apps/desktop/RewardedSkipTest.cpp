/*
 * Plays level 1 without a window and checks that asking for the next level moves on only after a
 * rewarded video was earned. The fixture starts a session with the row's source of videos and sets
 * up the simulated ad network to answer at once. The test waits for a video, calls NextLevel and,
 * for the dummy source, presses a button on its panel. It then runs frames until the level changes
 * or time is up. The log lines tell a request from a refusal, and the level index shows the
 * result.
 */
#include "apps/desktop/GameSession.h"
#include "content/scenes/GameStartOptions.h"
#include "engine/adnetwork/MobileAds.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Log.h"
#include "game/controllers/GameController.h"
#include "tests/support/PrintFields.h"
#include "tests/support/TemporaryDataDirectory.h"
#include "velora/ads/AdDummyController.h"
#include "velora/ads/AdDummyHandler.h"
#include "velora/ads/AdsManager.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <thread>

namespace {

using Outcome = Engine::AdNetworkSimulation::ShowOutcome;
using Velora::AdsManager;
using Velora::Tidewatch::GameController;
using Velora::Tidewatch::Content::RewardedAdsSource;

constexpr float FRAME = 1.0f / 60.0f;

// What the player does with a dummy video's panel.
enum class Press { Nothing, Reward, Close };

struct SkipCase {
    // Becomes the end of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    RewardedAdsSource source;
    float fillRate;
    // Steers the simulated network, while press works the dummy's panel. DummyClose has Earned
    // here and still expects no skip, because the button decides.
    Outcome outcome;
    Press press;
    bool skipped;
};

void PrintTo(const SkipCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "fillRate", c.fillRate, "skipped", c.skipped);
}

// The desktop's N while level 1 is played, answered by each source of rewarded videos.
class AdsDesktopSkipTest : public ::testing::TestWithParam<SkipCase> {
protected:
    AdsDesktopSkipTest() {
        Velora::Tidewatch::Content::GameStartOptions options;
        options.rewardedVideos = GetParam().source;
        session.Start(platform, 1, options);
        Engine::AdNetworkSimulation simulation;
        // With no waiting times, the number of frames a test needs does not hang on simulated
        // delays. A fill rate of 0 stands for a network that has no video to give.
        simulation.initializeSeconds = 0.0;
        simulation.loadSeconds = 0.0;
        simulation.showSeconds = 0.0;
        simulation.fillRate = GetParam().fillRate;
        simulation.showOutcome = GetParam().outcome;
        Engine::MobileAds::SetSimulation(simulation);
    }

    // One step of the runtime followed by the session's own work after it. The tests advance
    // through here, so the two stay paired.
    void Frame() {
        session.Runtime().Run(1, FRAME);
        session.AfterFrame();
    }
    // Frames, with a moment for the network's thread between them, until the condition holds.
    bool FramesUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        // The condition is asked before each frame, so one that already holds costs none. 600
        // frames are 10 s of game time, but with the short sleeps at least 0.18 s of real time.
        for (int i = 0; i < maxFrames && !condition(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return condition();
    }
    // Gives null while no dummy module is active. The cast is unchecked and relies on the Dummy
    // provider's module being an AdDummyHandler.
    static Velora::AdDummyController* Dummy() {
        auto* handler =
            static_cast<Velora::AdDummyHandler*>(AdsManager::ActiveModule(Velora::AdProvider::Dummy));
        return handler != nullptr ? handler->Controller() : nullptr;
    }

    // The order of these members matters. The session is built last and destroyed first, so the
    // directory, the log capture and the platform outlive it.
    TestSupport::TemporaryDataDirectory data;
    Engine::LogCapture logs;
    Engine::HeadlessPlatform platform;
    GameSession session;
};

TEST_P(AdsDesktopSkipTest, SkipsTheLevelOnlyWhenTheVideosRewardWasEarned) {
    const SkipCase& c = GetParam();
    // The first video has had its chance to load: at once where there is one, after two seconds where not.
    const bool available = c.source != RewardedAdsSource::Off && c.fillRate > 0.0f;
    if (available)
        ASSERT_TRUE(FramesUntil([] { return AdsManager::IsRewardBasedVideoLoaded(); }));
    else
        EXPECT_FALSE(FramesUntil([] { return AdsManager::IsRewardBasedVideoLoaded(); }, 120));
    // The index counts from 0 and the level number from 1, so level 1 has index 0.
    ASSERT_EQ(GameController::CurrentLevelIndex(), 0);
    // A level is skipped from play only.
    GameController::Instance()->StartGame();
    Frame();

    session.NextLevel();
    EXPECT_TRUE(logs.Contains("[Desktop]: skipping level 1 takes a rewarded video"));
    EXPECT_EQ(GameController::CurrentLevelIndex(), 0) << "nothing is skipped before the answer";
    if (!available) {
        // The refusal does not come from inside NextLevel: the log must still be without it here
        // and have it one frame later.
        EXPECT_FALSE(logs.Contains("[Desktop]: no reward, level 1 goes on")) << "answered at the next drain";
        Frame();
        EXPECT_TRUE(logs.Contains("[Desktop]: no reward, level 1 goes on"));
    }
    if (c.press != Press::Nothing) {
        // Gives the dummy a frame to put its panel up before the panel is looked at.
        Frame();
        ASSERT_NE(Dummy(), nullptr);
        ASSERT_TRUE(Dummy()->RewardedVideoPanel()->ActiveSelf());
        // Another N while the video is up asks nothing more.
        session.NextLevel();
        EXPECT_EQ(logs.Count("[Desktop]: skipping level 1 takes a rewarded video"), 1u);
        if (c.press == Press::Reward)
            Dummy()->OnRewardButton();
        else
            Dummy()->OnRewardedCloseButton();
    }
    const int expected = c.skipped ? 1 : 0;
    // The result is left unused on purpose: a skip ends the wait early, while a level that should
    // stay has to hold out for all 120 frames, 2 s of play.
    FramesUntil([&] { return GameController::CurrentLevelIndex() != 0; }, 120);
    EXPECT_EQ(GameController::CurrentLevelIndex(), expected);
    EXPECT_EQ(session.LevelNumber(), expected + 1);
    // Exactly one of the two must happen: the level is skipped, or the log says that it goes on.
    EXPECT_EQ(logs.Contains("[Desktop]: no reward, level 1 goes on"), !c.skipped);
    EXPECT_FALSE(AdsManager::IsAdOnScreen());
}

// Covers both buttons of the dummy, no source at all, and the network with nothing to show, a
// reward, an early close and a failed show.
INSTANTIATE_TEST_SUITE_P(
    Sources, AdsDesktopSkipTest,
    ::testing::Values(
        SkipCase{"DummyReward", RewardedAdsSource::Dummy, 1.0f, Outcome::Earned, Press::Reward, true},
        SkipCase{"DummyClose", RewardedAdsSource::Dummy, 1.0f, Outcome::Earned, Press::Close, false},
        SkipCase{"Off", RewardedAdsSource::Off, 1.0f, Outcome::Earned, Press::Nothing, false},
        SkipCase{"NetworkNoFill", RewardedAdsSource::Network, 0.0f, Outcome::Earned, Press::Nothing, false},
        SkipCase{"NetworkEarned", RewardedAdsSource::Network, 1.0f, Outcome::Earned, Press::Nothing, true},
        SkipCase{"NetworkClosedEarly", RewardedAdsSource::Network, 1.0f, Outcome::ClosedWithoutReward,
                 Press::Nothing, false},
        SkipCase{"NetworkFailedToShow", RewardedAdsSource::Network, 1.0f, Outcome::FailedToShow,
                 Press::Nothing, false}),
    [](const ::testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.name); });

} // namespace
