/*
 * Checks the manager's own rules, mainly on the dummy provider. Results reach the game through a
 * main-thread queue: a refused show or a reported result is queued and the next frame runs it, so
 * the tests compare answers before and after a frame. Rewarded shows share a single place for the
 * waiting callback, whereas each interstitial request is answered on its own. Other tests cover
 * start-up with missing settings or with providers that have no handler, the progress events, and
 * the clearing of state between runs.
 */
#include "engine/runtime/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/PrintFields.h"
#include "tests/velora/ads/AdsFixture.h"
#include "velora/ads/AdEventExecutor.h"
#include "velora/init/Initialiser.h"
#include "velora/loading/GameLoading.h"

#include <string>

namespace AdsTesting {
namespace {

using Velora::AdType;

// The manager on the dummy provider, its first video loaded.
class AdsManagerTest : public AdsFixture {
protected:
    void InitAndLoad() {
        InitManager();
        ASSERT_TRUE(FramesUntil([] { return AdsManager::IsRewardBasedVideoLoaded(); }));
    }
};

TEST_F(AdsManagerTest, RewardedVideoAskedForBeforeTheFirstLoadAnswersFalseAtTheNextDrain) {
    InitManager();
    std::vector<bool> answers;
    // No video is ready yet, so the refusal is already certain, but the callback must not run
    // inside the call.
    AdsManager::ShowRewardBasedVideo(Record(answers), true);

    EXPECT_TRUE(answers.empty());
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(logs.Contains("[Floating Message]: Network error. Please try again later"));
    Frames(3);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AdsManagerTest, NoErrorMessageUnlessAskedFor) {
    InitManager();
    std::vector<bool> answers;
    AdsManager::ShowRewardBasedVideo(Record(answers), false);
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(logs.Contains("Network error"));
}

TEST_F(AdsManagerTest, TwoResultsForOneShowAnswerOnceWithTheFirst) {
    InitAndLoad();
    std::vector<bool> answers;
    AdsManager::ShowRewardBasedVideo(Record(answers), true);
    // The first result settles the show. The second is dropped before the drain, and the one after
    // the drain finds no show waiting, so neither reaches the callback or the log.
    AdsManager::ExecuteRewardVideoCallback(true);
    AdsManager::ExecuteRewardVideoCallback(false);
    Frames(2);
    AdsManager::ExecuteRewardVideoCallback(false);
    Frames(2);

    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(logs.Count("[AdsManager]: Reward received: True"), 1u);
    EXPECT_EQ(logs.Count("[AdsManager]: Reward received: False"), 0u);
}

// firstResult is reported between the two shows and its opposite after the second, so the value
// received tells which report won.
struct ReplacedShowCase {
    const char* name;
    bool videoLoaded;
    bool firstResult;
};

void PrintTo(const ReplacedShowCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "videoLoaded", c.videoLoaded, "firstResult",
                             c.firstResult);
}

class ReplacedShowTest : public AdsManagerTest, public ::testing::WithParamInterface<ReplacedShowCase> {};

// A queued answer is not tied to the callback that was waiting when it was reported; it goes to
// the one waiting at the drain. For Earned, true is reported for the first show, the second show
// replaces the callback, the later false is dropped, and the drain hands true to the second. The
// first callback is never called.
TEST_P(ReplacedShowTest, ASecondShowBeforeTheAnswerIsDrainedGetsThatAnswerOnce) {
    if (GetParam().videoLoaded)
        InitAndLoad();
    else
        InitManager();
    std::vector<bool> first;
    std::vector<bool> second;
    AdsManager::ShowRewardBasedVideo(Record(first), false);
    // In the NoVideo case the first show has already been refused with false, so this report is
    // itself a duplicate.
    AdsManager::ExecuteRewardVideoCallback(GetParam().firstResult);
    AdsManager::ShowRewardBasedVideo(Record(second), false);
    AdsManager::ExecuteRewardVideoCallback(!GetParam().firstResult);
    Frames(3);

    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<bool>{GetParam().firstResult});
}

INSTANTIATE_TEST_SUITE_P(Shows, ReplacedShowTest,
                         ::testing::Values(ReplacedShowCase{"NoVideo", false, false},
                                           ReplacedShowCase{"Earned", true, true},
                                           ReplacedShowCase{"Closed", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, InterstitialAlwaysAnswersFalseAtTheNextDrainAndShowsNothing) {
    InitAndLoad();
    std::vector<bool> first;
    std::vector<bool> second;
    // Two requests in one frame get two answers; unlike with rewarded shows, the later one does
    // not replace the earlier.
    AdsManager::ShowInterstitial(Record(first), false);
    AdsManager::ShowInterstitial(Record(second), true);

    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(second.empty());
    Frame();
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_EQ(second, std::vector<bool>{false});
    ASSERT_NE(DummyController(), nullptr);
    EXPECT_FALSE(DummyController()->InterstitialPanel()->ActiveSelf());
    EXPECT_FALSE(DummyController()->BannerObject()->ActiveSelf());
    Frames(2);
    EXPECT_EQ(first.size() + second.size(), 2u);
}

TEST_F(AdsManagerTest, CallbackQueuedFromAQueuedCallbackRunsInTheSameFrame) {
    InitManager(false);
    std::vector<std::string> order;
    AdsManager::CallEventInMainThread([&] {
        order.push_back("outer");
        AdsManager::CallEventInMainThread([&] { order.push_back("inner"); });
    });
    // A null callback is not queued, which is why the count stays at 1.
    AdsManager::CallEventInMainThread(nullptr);
    EXPECT_EQ(AdsManager::MainThreadEventsCount(), 1);

    Frame();
    // The drain picks up entries added while it runs, so inner follows outer within one frame
    // instead of waiting for the next.
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_EQ(AdsManager::MainThreadEventsCount(), 0);
}

TEST_F(AdsManagerTest, ASecondInitialiseWarnsAndChangesNothing) {
    InitManager(false);
    auto other = std::make_shared<Velora::AdsSettings>();
    Velora::AdsManagerInitModule otherModule;
    otherModule.Settings = other;
    AdsManager::Initialise(&otherModule, true);

    EXPECT_EQ(logs.Count("[AdsManager]: Module already exists!", Engine::LogLevel::Warning), 1u);
    EXPECT_EQ(AdsManager::Settings(), settings);
    EXPECT_EQ(AdsManager::InitModule(), &module);
}

TEST_F(AdsManagerTest, TheStartUpModuleStartsTheManagerWithItsQueueOnTheInitialisersObject) {
    Engine::SceneObject& object = runtime->Create("Initialiser");
    // Takes the place of InitManager. The queue's component must land on this object, and the
    // interstitial answer below shows that frames do drain the queue.
    module.CreateComponent(object.AddComponent<Velora::Initialiser>());

    EXPECT_EQ(module.ModuleName(), "Ads Manager");
    EXPECT_EQ(AdsManager::InitModule(), &module);
    EXPECT_NE(object.GetComponent<AdsManager::AdEventExecutor>(), nullptr);
    std::vector<bool> answers;
    AdsManager::ShowInterstitial(Record(answers), false);
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(AdsManagerTest, FirstStartWritesFirstLaunch) {
    EXPECT_FALSE(Engine::PreferenceStore::HasKey("FIRST_LAUNCH"));
    InitManager(false);
    EXPECT_EQ(Engine::PreferenceStore::GetInt("FIRST_LAUNCH", 0), 1);
}

// With withModule false the manager gets a null module; otherwise the module exists but its
// settings are null. Both must behave the same.
struct MissingCase {
    const char* name;
    bool withModule;
};

void PrintTo(const MissingCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "withModule", c.withModule);
}

class MissingSettingsTest : public AdsManagerTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingSettingsTest, EveryRewardedRequestIsAnsweredFalseAtTheNextDrain) {
    module.Settings = nullptr;
    AdsManager::Initialise(GetParam().withModule ? &module : nullptr, true);
    EXPECT_EQ(logs.Count("[AdsManager]: Settings don't exist!", Engine::LogLevel::Error), 1u);
    EXPECT_FALSE(AdsManager::IsModuleEnabled(AdProvider::Dummy));

    std::vector<bool> answers;
    std::vector<bool> interstitial;
    AdsManager::ShowRewardBasedVideo(Record(answers), false);
    AdsManager::ShowInterstitial(Record(interstitial), false);
    // Drains the first answer before the next show. Without this frame the second show would take
    // over the first one's place, and just one answer would come.
    Frame();
    AdsManager::ShowRewardBasedVideo(Record(answers), false);
    // 120 frames, 2 s of game time, for stray answers or a first load to appear.
    Frames(120);

    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(interstitial, std::vector<bool>{false});
    EXPECT_FALSE(AdsManager::IsFirstAdLoaded());
}

INSTANTIATE_TEST_SUITE_P(Missing, MissingSettingsTest,
                         ::testing::Values(MissingCase{"Settings", true}, MissingCase{"Module", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The warnings hold one line for each ad type whose provider has no handler; a type set to Disable
// adds none.
struct SelectionCase {
    const char* name;
    AdProvider banner;
    AdProvider interstitial;
    AdProvider rewarded;
    std::vector<std::string> warnings;
    bool rewardedLoads;
};

void PrintTo(const SelectionCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "banner", c.banner, "interstitial", c.interstitial,
                             "rewarded", c.rewarded, "warnings", c.warnings, "rewardedLoads",
                             c.rewardedLoads);
}

class ProviderSelectionTest : public AdsManagerTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(ProviderSelectionTest, ProvidersWithoutAHandlerAreReportedAndHoldNothingBack) {
    settings->bannerType = GetParam().banner;
    settings->interstitialType = GetParam().interstitial;
    settings->rewardedVideoType = GetParam().rewarded;
    InitManager();

    for (const std::string& warning : GetParam().warnings)
        EXPECT_EQ(logs.Count(warning, Engine::LogLevel::Warning), 1u) << warning;
    // The total must match as well, so an extra warning for Disable or for a working provider
    // fails the test.
    EXPECT_EQ(logs.Count("is selected, but isn't active!"), GetParam().warnings.size());
    // When no video is expected, this runs all 200 frames, about 3.3 s, before giving false.
    EXPECT_EQ(FramesUntil([] { return AdsManager::IsRewardBasedVideoLoaded(); }, 200),
              GetParam().rewardedLoads);
    // Even when the rewarded provider has no handler, the first load counts as done, so nothing
    // that waits for it is held up.
    EXPECT_TRUE(AdsManager::IsFirstAdLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    Selections, ProviderSelectionTest,
    ::testing::Values(
        SelectionCase{"AllDummy", AdProvider::Dummy, AdProvider::Dummy, AdProvider::Dummy, {}, true},
        SelectionCase{"LegacyBanner",
                      AdProvider::LegacyVideoNetwork,
                      AdProvider::Disable,
                      AdProvider::Dummy,
                      {"[AdsManager]: Banner type (LegacyVideoNetwork) is selected, but isn't active!"},
                      true},
        SelectionCase{"MediationEverywhereButRewarded",
                      AdProvider::MediationNetwork,
                      AdProvider::MediationNetwork,
                      AdProvider::Dummy,
                      {"[AdsManager]: Banner type (MediationNetwork) is selected, but isn't active!",
                       "[AdsManager]: Interstitial type (MediationNetwork) is selected, but isn't active!"},
                      true},
        SelectionCase{
            "LegacyRewarded",
            AdProvider::Dummy,
            AdProvider::Disable,
            AdProvider::LegacyVideoNetwork,
            {"[AdsManager]: Rewarded Video type (LegacyVideoNetwork) is selected, but isn't active!"},
            false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, ModuleQueriesFollowTheSettings) {
    settings->bannerType = AdProvider::Disable;
    settings->interstitialType = AdProvider::LegacyVideoNetwork;
    settings->rewardedVideoType = AdProvider::Dummy;
    InitManager(false);

    // Enabled means that some ad type selects the provider, active that a handler for it exists.
    // Disable does not count as enabled, even though the banner selects it here.
    EXPECT_FALSE(AdsManager::IsModuleEnabled(AdProvider::Disable));
    EXPECT_TRUE(AdsManager::IsModuleEnabled(AdProvider::LegacyVideoNetwork));
    EXPECT_FALSE(AdsManager::IsModuleActive(AdProvider::LegacyVideoNetwork));
    EXPECT_FALSE(AdsManager::IsModuleEnabled(AdProvider::AdMob));
    EXPECT_TRUE(AdsManager::IsModuleInititalized(AdProvider::Dummy));
    EXPECT_TRUE(logs.Contains("[AdsManager]: Module Dummy trying to initialise!"));
    EXPECT_TRUE(logs.Contains("[AdsManager]: Module Dummy has initialized!"));
    EXPECT_TRUE(logs.Contains("[AdsManager]: Dummy is initialized!"));
    // Not asked to load on start: no video until one is requested.
    Frames(200);
    EXPECT_FALSE(AdsManager::IsRewardBasedVideoLoaded());
    // The dummy loads within the request itself; no frame runs before the check.
    AdsManager::RequestRewardBasedVideo();
    EXPECT_TRUE(AdsManager::IsRewardBasedVideoLoaded());
}

TEST_F(AdsManagerTest, EventsReportTheProvidersProgress) {
    std::vector<std::string> events;
    // Subscribed before the start, because the dummy initialises inside InitManager and its event
    // would be missed later.
    AdsManager::AdProviderInitialised.Add(
        [&](AdProvider p) { events.push_back(std::string("init ") + Velora::ProviderName(p)); });
    AdsManager::AdLoaded.Add(
        [&](AdProvider, AdType t) { events.push_back("loaded " + std::to_string(static_cast<int>(t))); });
    AdsManager::AdDisplayed.Add(
        [&](AdProvider, AdType t) { events.push_back("displayed " + std::to_string(static_cast<int>(t))); });
    AdsManager::AdClosed.Add(
        [&](AdProvider, AdType t) { events.push_back("closed " + std::to_string(static_cast<int>(t))); });
    InitAndLoad();
    AdsManager::ShowRewardBasedVideo([](bool) {}, false);
    DummyController()->OnRewardedCloseButton();

    // 2 is the number of the rewarded type. No frame runs between the close and this comparison,
    // so a reload in a later frame would not be in the list.
    EXPECT_EQ(events, (std::vector<std::string>{"init Dummy", "loaded 2", "displayed 2", "closed 2"}));
}

TEST_F(AdsManagerTest, TheNextRunStartsClean) {
    std::vector<std::string> events;
    AdsManager::AdLoaded.Add([&](AdProvider, AdType) { events.push_back("loaded"); });
    InitAndLoad();
    std::vector<bool> answers;
    AdsManager::ShowRewardBasedVideo(Record(answers), false);
    // Leaves a result queued and undelivered when the run ends, so the checks after Restart start
    // from a queue and a waiting callback that both held something.
    AdsManager::ExecuteRewardVideoCallback(true);
    Restart();

    EXPECT_FALSE(AdsManager::IsFirstAdLoaded());
    EXPECT_FALSE(AdsManager::IsModuleActive(AdProvider::Dummy));
    EXPECT_EQ(AdsManager::MainThreadEventsCount(), 0);
    EXPECT_EQ(AdsManager::Settings(), nullptr);
    // The second run loads a video too. The event count staying at 1 shows that subscriptions end
    // with the run, so listeners must subscribe again after each start.
    InitAndLoad();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(events.size(), 1u);
}

} // namespace
} // namespace AdsTesting
