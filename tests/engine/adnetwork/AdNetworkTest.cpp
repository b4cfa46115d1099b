/*
 * Drives the simulated ad network through its static interface and checks which reports arrive, in
 * what order and on which thread. Answers come asynchronously, so callbacks append strings to a
 * Recorder while the test thread blocks until the expected count is there, then compares the whole
 * list. The fixture installs a simulation without delays before each test and shuts the network
 * down afterwards, since these settings are shared by the whole process. A test that needs another
 * outcome, seed or delay replaces the simulation before it loads an ad.
 */
#include "engine/adnetwork/MobileAds.h"
#include "engine/adnetwork/MobileAdsEventExecutor.h"
#include "engine/adnetwork/RewardedAd.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/PrintFields.h"

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using Outcome = AdNetworkSimulation::ShowOutcome;

// Collects what the network reports, with the thread each report came on.
class Recorder {
public:
    void Add(std::string event) {
        // Notified under the lock: the waiter may destroy the recorder as soon as it sees the event.
        std::lock_guard lock(mutex);
        events.push_back(std::move(event));
        threads.push_back(std::this_thread::get_id());
        changed.notify_all();
    }
    // Waits (at most five seconds, so a fault fails instead of hanging) until count reports arrived.
    bool WaitFor(size_t count) {
        std::unique_lock lock(mutex);
        // The predicate is checked before sleeping, so reports that came earlier count too. More
        // than count reports also satisfy it, which is why tests compare the full list afterwards.
        return changed.wait_for(lock, 5s, [&] { return events.size() >= count; });
    }
    std::vector<std::string> Events() {
        std::lock_guard lock(mutex);
        // Returns a copy made under the lock, so the caller can compare it while another thread is
        // still adding.
        return events;
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(mutex);
        return threads;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    // Both vectors grow under one lock, so events[i] and threads[i] describe the same report.
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
};

// Zero delays keep tests fast but not synchronous: the caller still has to wait for each answer.
// Fields not set here keep their defaults.
AdNetworkSimulation Immediate(std::uint32_t seed = 1, float fillRate = 1.0f) {
    AdNetworkSimulation sim;
    sim.seed = seed;
    sim.fillRate = fillRate;
    sim.initializeSeconds = 0.0;
    sim.loadSeconds = 0.0;
    sim.showSeconds = 0.0;
    return sim;
}

class AdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override { MobileAds::SetSimulation(Immediate()); }
    void TearDown() override { MobileAds::Shutdown(); }

    // Loads one ad and waits for the answer.
    std::shared_ptr<RewardedAd> LoadAd(const std::string& unit = "unit", const AdRequest& request = {},
                                       std::optional<AdError>* error = nullptr) {
        Recorder done;
        std::shared_ptr<RewardedAd> loaded;
        RewardedAd::Load(unit, request, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> e) {
            loaded = std::move(ad);
            if (error != nullptr)
                *error = std::move(e);
            // Must come last. The recorder's mutex makes the writes to loaded and *error visible
            // to the waiting thread, which may return and end these locals straight afterwards.
            done.Add("loaded");
        });
        EXPECT_TRUE(done.WaitFor(1));
        return loaded;
    }

    // Subscribes rec to every event of ad.
    static void Watch(RewardedAd& ad, Recorder& rec) {
        // The handlers hold rec by reference, so it has to outlive every event the ad can still
        // raise.
        ad.OnAdFullScreenContentOpened.Add([&rec] { rec.Add("opened"); });
        ad.OnAdFullScreenContentClosed.Add([&rec] { rec.Add("closed"); });
        ad.OnAdClicked.Add([&rec] { rec.Add("clicked"); });
        ad.OnAdFullScreenContentFailed.Add(
            [&rec](const AdError& e) { rec.Add("failed " + std::to_string(e.GetCode())); });
    }
    static RewardedAd::RewardCallback RewardTo(Recorder& rec) {
        // std::to_string prints floating-point values with six decimals, so an amount of 3 is
        // recorded as "reward coins 3.000000".
        return [&rec](const Reward& r) { rec.Add("reward " + r.type + " " + std::to_string(r.amount)); };
    }
};

TEST_F(AdNetworkTest, EveryAnswerComesOnTheNetworksOwnThread) {
    Recorder rec;
    MobileAds::Initialize(
        [&](const InitializationStatus& status) { rec.Add(status.ready ? "ready" : "not ready"); });
    ASSERT_TRUE(rec.WaitFor(1));
    std::shared_ptr<RewardedAd> ad = LoadAd();
    ASSERT_NE(ad, nullptr);
    Watch(*ad, rec);
    ad->Show(RewardTo(rec));
    // Four reports in total: the one from Initialize, then opened, reward and closed from the
    // show.
    ASSERT_TRUE(rec.WaitFor(4));

    EXPECT_EQ(rec.Events(),
              (std::vector<std::string>{"ready", "opened", "reward Reward 1.000000", "closed"}));
    // Comparing each id with the first proves that initialization and show events share one
    // thread, not merely that they avoid the test's thread.
    for (std::thread::id id : rec.Threads()) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, rec.Threads().front());
    }
}

struct ShowCase {
    Outcome outcome;
    std::vector<std::string> events;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a failing parameter,
// so it must stay in the namespace of ShowCase.
void PrintTo(const ShowCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "outcome", c.outcome, "events", c.events);
}

class AdShowTest : public AdNetworkTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(AdShowTest, ShowEndsAsTheSimulationSaysAndOnlyOnce) {
    AdNetworkSimulation sim = Immediate();
    sim.showOutcome = GetParam().outcome;
    sim.rewardType = "coins";
    sim.rewardAmount = 3;
    MobileAds::SetSimulation(sim);
    std::shared_ptr<RewardedAd> ad = LoadAd();
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->CanShowAd());
    Recorder rec;
    Watch(*ad, rec);

    ad->Show(RewardTo(rec));
    // The ad is used up as soon as Show returns, whatever the outcome, even when it fails to show.
    EXPECT_FALSE(ad->CanShowAd());
    ASSERT_TRUE(rec.WaitFor(GetParam().events.size()));
    // A second show must add exactly one failure. For Earned that means three events and then a
    // fourth, the reuse error; a repeated event from the first show would take that fourth place
    // and break the comparison.
    ad->Show(RewardTo(rec));
    ASSERT_TRUE(rec.WaitFor(GetParam().events.size() + 1));

    std::vector<std::string> expected = GetParam().events;
    expected.push_back("failed " + std::to_string(AdError::AD_REUSED));
    EXPECT_EQ(rec.Events(), expected);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, AdShowTest,
                         ::testing::Values(ShowCase{Outcome::Earned,
                                                    {"opened", "reward coins 3.000000", "closed"}},
                                           ShowCase{Outcome::ClosedWithoutReward, {"opened", "closed"}},
                                           ShowCase{Outcome::FailedToShow,
                                                    {"failed " + std::to_string(AdError::INTERNAL_ERROR)}}));

// The fill answers of count loads, made one after another.
std::vector<std::string> FillSequence(int count) {
    std::vector<std::string> answers;
    for (int i = 0; i < count; ++i) {
        Recorder done;
        RewardedAd::Load("unit", {}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
            // A filled load is recorded by its response id and a refused one by its message, so
            // comparing two sequences checks ids as well as the pattern of fills. The error is
            // read only when there is no ad.
            done.Add(ad ? ad->GetResponseInfo().GetResponseId() : error->GetMessage());
        });
        // Waiting inside the loop keeps the loads strictly sequential, and keeps done alive until
        // its callback has run.
        EXPECT_TRUE(done.WaitFor(1));
        answers.push_back(done.Events().front());
    }
    return answers;
}

struct FillCase {
    std::uint32_t seed;
    float fillRate;
    // A negative value means that no exact count is expected and only a broad range is checked.
    int expectedFilled;
};

void PrintTo(const FillCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "seed", c.seed, "fillRate", c.fillRate, "expectedFilled",
                             c.expectedFilled);
}

class AdFillTest : public AdNetworkTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(AdFillTest, SameSeedGivesTheSameAnswers) {
    const int loads = 40;
    MobileAds::SetSimulation(Immediate(GetParam().seed, GetParam().fillRate));
    const std::vector<std::string> first = FillSequence(loads);
    // Setting the simulation again has to restart both the fill sequence and the response ids. If
    // it carried on from the first run, the ids alone would make the two lists differ.
    MobileAds::SetSimulation(Immediate(GetParam().seed, GetParam().fillRate));
    const std::vector<std::string> second = FillSequence(loads);
    EXPECT_EQ(first, second);

    // Searching backwards from position 0 can match only at the start, which makes rfind a prefix
    // test.
    const auto filled = std::count_if(first.begin(), first.end(),
                                      [](const std::string& a) { return a.rfind("stand-in-", 0) == 0; });
    // At a rate of 0.5 about 20 of 40 loads should fill. Accepting 6 to 34 shows that both answers
    // occur without tying the test to one random sequence.
    if (GetParam().expectedFilled >= 0)
        EXPECT_EQ(filled, GetParam().expectedFilled);
    else
        EXPECT_TRUE(filled > 5 && filled < loads - 5) << filled;
}

INSTANTIATE_TEST_SUITE_P(Rates, AdFillTest,
                         ::testing::Values(FillCase{1, 1.0f, 40}, FillCase{1, 0.0f, 0}, FillCase{7, 0.5f, -1},
                                           FillCase{8, 0.5f, -1}));

TEST_F(AdNetworkTest, DifferentSeedsGiveDifferentAnswers) {
    // A half rate leaves the outcome to the seed; at 0 or 1 every load would end the same way.
    MobileAds::SetSimulation(Immediate(7, 0.5f));
    const std::vector<std::string> seven = FillSequence(40);
    MobileAds::SetSimulation(Immediate(8, 0.5f));
    EXPECT_NE(FillSequence(40), seven);
}

TEST_F(AdNetworkTest, FailedLoadsSayWhy) {
    // Each case has a single reason to fail: the empty unit is paired with a full fill rate, and
    // the zero rate with a valid unit.
    const struct {
        std::string unit;
        float fillRate;
        int code;
    } cases[] = {{"", 1.0f, AdError::INVALID_REQUEST}, {"unit", 0.0f, AdError::NO_FILL}};
    for (const auto& c : cases) {
        MobileAds::SetSimulation(Immediate(1, c.fillRate));
        std::optional<AdError> error;
        EXPECT_EQ(LoadAd(c.unit, {}, &error), nullptr);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->GetCode(), c.code);
        EXPECT_EQ(error->GetDomain(), AdError::LOAD_DOMAIN);
        EXPECT_FALSE(error->GetMessage().empty());
    }
}

TEST_F(AdNetworkTest, ResponseInfoDescribesTheRequestAndConfiguration) {
    RequestConfiguration config;
    config.tagForChildDirectedTreatment = RequestConfiguration::TagForChildDirectedTreatment::True;
    config.testDeviceIds = {"device-a", "device-b"};
    MobileAds::SetRequestConfiguration(config);
    std::shared_ptr<RewardedAd> ad =
        LoadAd("rewarded-unit", AdRequest::Builder().AddExtra("npa", "0").AddExtra("npa", "1").Build());
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->GetAdUnitId(), "rewarded-unit");
    // The repeated extra keeps its last value, so npa is 1. The response number is 1 because this
    // is the first load since SetUp, and test devices appear as a count, not by name.
    EXPECT_EQ(ad->GetResponseInfo().ToString(),
              "Response stand-in-1 for ad unit \"rewarded-unit\"; extras: {npa=1}; "
              "child-directed: true; test devices: 2");
}

TEST_F(AdNetworkTest, LoadAnswersAfterTheConfiguredLatency) {
    AdNetworkSimulation sim = Immediate();
    sim.loadSeconds = 0.15;
    MobileAds::SetSimulation(sim);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_NE(LoadAd(), nullptr);
    // Only the lower bound is checked, since a busy machine may answer later than the configured
    // 0.15 seconds.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 150ms);
}

TEST_F(AdNetworkTest, PresenterDecidesHowTheVideoEndsAndIsHeardOnce) {
    std::optional<AdPresentation> shown;
    AdPresentation::Finish finish;
    // Keeping the finish callback instead of calling it holds the ad open until the test decides.
    // The checks right after Show do not wait, so they rely on the presenter having run by the
    // time Show returns.
    MobileAds::SetPresenter([&](const AdPresentation& p, AdPresentation::Finish f) {
        shown = p;
        finish = std::move(f);
    });
    std::shared_ptr<RewardedAd> ad = LoadAd("unit-p");
    ASSERT_NE(ad, nullptr);
    Recorder rec;
    Watch(*ad, rec);
    ad->Show(RewardTo(rec));

    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->adUnitId, "unit-p");
    EXPECT_EQ(shown->responseId, ad->GetResponseInfo().GetResponseId());
    // Finishing from a third thread shows that the presenter may answer from elsewhere. The first
    // call brings the click and the reward; the contradicting second one must add nothing.
    std::thread player([&] {
        finish({true, true});
        finish({false, false});
    });
    player.join();
    ASSERT_TRUE(rec.WaitFor(4));
    EXPECT_EQ(rec.Events(),
              (std::vector<std::string>{"opened", "clicked", "reward Reward 1.000000", "closed"}));
}

TEST_F(AdNetworkTest, DestroyedAdRaisesNothingMore) {
    AdPresentation::Finish finish;
    MobileAds::SetPresenter([&](const AdPresentation&, AdPresentation::Finish f) { finish = std::move(f); });
    std::shared_ptr<RewardedAd> ad = LoadAd();
    ASSERT_NE(ad, nullptr);
    Recorder rec;
    Watch(*ad, rec);
    ad->Show(RewardTo(rec));
    // Waits for the opening event first, so that Destroy cannot race with it and the final list is
    // certain to contain it.
    ASSERT_TRUE(rec.WaitFor(1));
    ad->Destroy();
    EXPECT_FALSE(ad->CanShowAd());
    finish({true, false});
    {
        // Showing a destroyed ad is answered by one warning in the log, unlike a reused ad, which
        // raises a failure event.
        LogCapture log;
        ad->Show(RewardTo(rec));
        EXPECT_EQ(log.Count("[AdNetwork]", LogLevel::Warning), 1u);
    }
    // Anything still raised would come after this marker on the same thread.
    Recorder marker;
    MobileAds::Initialize([&](const InitializationStatus&) { marker.Add("done"); });
    ASSERT_TRUE(marker.WaitFor(1));
    EXPECT_EQ(rec.Events(), std::vector<std::string>{"opened"});
}

TEST_F(AdNetworkTest, MainThreadModeRaisesAnswersDuringFrames) {
    HeadlessPlatform platform;
    Runtime runtime(platform);
    MobileAds::SetRaiseAdEventsOnMainThread(true);
    Recorder rec;
    MobileAds::Initialize([&](const InitializationStatus&) { rec.Add("ready"); });
    RewardedAd::Load("unit", {}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) {
        rec.Add(ad ? "loaded" : "empty");
    });
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // In this mode answers are delivered inside Tick, so the test polls and ticks by itself.
    // Blocking in WaitFor would stop the very thread that has to deliver them.
    while (rec.Events().size() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
        runtime.Tick(1.0f / 60.0f);
    }
    EXPECT_EQ(rec.Events(), (std::vector<std::string>{"ready", "loaded"}));
    for (std::thread::id id : rec.Threads())
        EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(AdNetworkTest, RuntimeShutdownDropsPendingAnswersAndRestoresDefaults) {
    Recorder rec;
    {
        HeadlessPlatform platform;
        Runtime runtime(platform);
        AdNetworkSimulation sim = Immediate();
        // Long enough that the load is still pending when the runtime is destroyed at the end of
        // this scope. The recorder lives outside it, so a late answer could still be seen.
        sim.loadSeconds = 30.0;
        MobileAds::SetSimulation(sim);
        MobileAds::SetAppPauseOnBackground(true);
        RewardedAd::Load("unit", {},
                         [&](std::shared_ptr<RewardedAd>, std::optional<AdError>) { rec.Add("late"); });
    }
    // Compared with a default-constructed simulation, not with the one from SetUp, which shutdown
    // discards as well. That is why the delay-free one is installed again before the last load.
    EXPECT_EQ(MobileAds::GetSimulation().loadSeconds, AdNetworkSimulation{}.loadSeconds);
    EXPECT_FALSE(MobileAds::AppPauseOnBackground());
    EXPECT_FALSE(MobileAds::RaiseAdEventsOnMainThread());
    EXPECT_TRUE(rec.Events().empty());

    // The network starts again on the next use.
    MobileAds::SetSimulation(Immediate());
    EXPECT_NE(LoadAd(), nullptr);
}

} // namespace
} // namespace Engine
