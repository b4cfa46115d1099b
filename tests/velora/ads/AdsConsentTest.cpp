/*
 * Follows the consent question from start-up to the first ad. With consent enabled and no stored
 * answer, starting the manager registers a loading task and holds the providers back; activating
 * the task creates the panel, and the panel's answer is stored under GDPR_STATE, ends the task and
 * starts the providers. Later starts find the stored answer and register no task. The closing test
 * leaves the panel aside and times the retries of the first load.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/PrintFields.h"
#include "tests/velora/ads/AdsFixture.h"
#include "velora/loading/GameLoading.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace AdsTesting {
namespace {

using Engine::PreferenceStore;
using Velora::GameLoading;
using Velora::GDPRPanel;

class AdsConsentTest : public AdsFixture {
protected:
    AdsConsentTest() {
        settings->isGDPREnabled = true;
        settings->privacyLink = "https://example.org/privacy";
        settings->termsOfUseLink = "https://example.org/terms";
    }
    // Runs the registered task as the loading screen would, and returns its panel.
    GDPRPanel* ActivateConsentTask() {
        // A null result means that there was not exactly one task or that no panel was created, so
        // callers check it before use.
        if (GameLoading::LoadingTasks().size() != 1)
            return nullptr;
        GameLoading::LoadingTasks().front()->Activate();
        Engine::SceneObject* object = runtime->runtime.Scenes().PersistentScene().Find("GDPR Panel");
        return object != nullptr ? object->GetComponent<GDPRPanel>() : nullptr;
    }
};

TEST_F(AdsConsentTest, NoProviderStartsUntilAcceptThenTheAnswerIsStoredAndLaterStartsSkipThePanel) {
    InitManager();
    ASSERT_EQ(GameLoading::LoadingTasks().size(), 1u);
    // 300 frames are 5 s of game time, in which a provider started without consent would show up.
    Frames(300);
    EXPECT_FALSE(AdsManager::IsModuleInititalized(AdProvider::Dummy));
    EXPECT_FALSE(AdsManager::IsFirstAdLoaded());

    GDPRPanel* panel = ActivateConsentTask();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());
    Frames(300);
    EXPECT_FALSE(AdsManager::IsModuleInititalized(AdProvider::Dummy));
    EXPECT_FALSE(PreferenceStore::HasKey("GDPR_STATE"));

    panel->Accept();
    EXPECT_EQ(PreferenceStore::TypeOf("GDPR_STATE"), PreferenceStore::Type::Int);
    // Accept stores 0, for personalised ads. The default of -1 keeps a missing key from passing as
    // that answer.
    EXPECT_EQ(PreferenceStore::GetInt("GDPR_STATE", -1), 0);
    EXPECT_FALSE(AdsManager::GetGDPRState());
    EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(GameLoading::LoadingTasks().front()->IsFinished());
    EXPECT_TRUE(AdsManager::IsModuleInititalized(AdProvider::Dummy));
    EXPECT_TRUE(FramesUntil([] { return AdsManager::IsRewardBasedVideoLoaded(); }));

    // The panel belonged to the run that ends here; the stored answer is what carries over.
    Restart();
    InitManager();
    EXPECT_TRUE(GameLoading::LoadingTasks().empty());
    EXPECT_TRUE(AdsManager::IsModuleInititalized(AdProvider::Dummy));
    EXPECT_TRUE(FramesUntil([] { return AdsManager::IsRewardBasedVideoLoaded(); }));
}

// The panel is shown once per player: a game killed right after the answer must not ask again.
TEST_F(AdsConsentTest, TheAnswerReachesThePreferenceFileAtOnce) {
    InitManager();
    GDPRPanel* panel = ActivateConsentTask();
    ASSERT_NE(panel, nullptr);
    panel->Accept();

    // Read while the store is still open, so an answer that is written out on Close would not be
    // found.
    std::ifstream file(PreferenceStore::FilePath());
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("\"GDPR_STATE\""), std::string::npos) << text.str();
}

TEST_F(AdsConsentTest, ADoubleTapOnAcceptCompletesTheTaskOnce) {
    InitManager();
    GDPRPanel* panel = ActivateConsentTask();
    ASSERT_NE(panel, nullptr);
    int completions = 0;
    GameLoading::LoadingTasks().front()->OnTaskCompleted.Add([&] { ++completions; });
    panel->Accept();
    // The second tap brings the opposite answer. If it counted, GDPR_STATE would be 1 and the task
    // would complete twice.
    panel->SetGDPRStateButton(true);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(PreferenceStore::GetInt("GDPR_STATE", -1), 0);
    EXPECT_EQ(logs.Count("[AdsManager]: Module Dummy trying to initialise!"), 1u);
}

TEST_F(AdsConsentTest, TheNetworkHandlerIsStartedOnceByTheAnswerAndTheTasksEnd) {
    settings->rewardedVideoType = AdProvider::AdMob;
    InitManager();
    GDPRPanel* panel = ActivateConsentTask();
    ASSERT_NE(panel, nullptr);
    panel->Accept();

    // The answer and the end of the task come together; a single line shows that they cause one
    // start between them.
    EXPECT_EQ(logs.Count("[AdsManager]: AdMob is trying to initialize!"), 1u);
    ASSERT_TRUE(FramesUntil([] { return AdsManager::IsModuleInititalized(AdProvider::AdMob); }));
    EXPECT_EQ(logs.Count("[AdsManager]: AdMob is initialized!"), 1u);
    EXPECT_TRUE(FramesUntil([] { return AdsManager::IsRewardBasedVideoLoaded(); }));
}

TEST_F(AdsConsentTest, ThePanelsLinksOpenTheSettingsAddresses) {
    InitManager();
    GDPRPanel* panel = ActivateConsentTask();
    ASSERT_NE(panel, nullptr);
    panel->OpenTermsOfUse();
    panel->OpenPrivacyPolicy();
    EXPECT_EQ(runtime->platform.OpenedAddresses(),
              (std::vector<std::string>{"https://example.org/terms", "https://example.org/privacy"}));
    // Opening a link is not an answer, so the task stays open.
    EXPECT_FALSE(GameLoading::LoadingTasks().front()->IsFinished());
}

TEST_F(AdsConsentTest, WithoutAPanelTemplateTheTaskEndsSoTheLoadingGoesOn) {
    // An empty template builds no panel. The task then logs the error and finishes by itself,
    // since no answer could ever come to end it.
    module.GDPRTemplate = {};
    InitManager();
    EXPECT_EQ(ActivateConsentTask(), nullptr);
    EXPECT_TRUE(GameLoading::LoadingTasks().front()->IsFinished());
    EXPECT_EQ(logs.Count("[AdsManager]: GDPR panel can't be null!", Engine::LogLevel::Error), 1u);
    // Without an answer no ad loads.
    Frames(300);
    EXPECT_FALSE(AdsManager::IsFirstAdLoaded());
}

// A state of true stands for non-personalised ads, and stored is the raw preference, with -1 for a
// missing key.
struct StoredStateCase {
    const char* name;
    std::optional<bool> answer;
    bool exists;
    bool state;
    int stored;
};

void PrintTo(const StoredStateCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "answer", c.answer, "exists", c.exists, "state", c.state,
                             "stored", c.stored);
}

class ConsentStateTest : public AdsConsentTest, public ::testing::WithParamInterface<StoredStateCase> {};

TEST_P(ConsentStateTest, TheStoredAnswerReadsBack) {
    InitManager(false);
    if (GetParam().answer)
        AdsManager::SetGDPR(*GetParam().answer);
    // GetGDPRState gives false both for no answer and for personalised ads, so code that must tell
    // them apart needs IsGDPRStateExist as well.
    EXPECT_EQ(AdsManager::IsGDPRStateExist(), GetParam().exists);
    EXPECT_EQ(AdsManager::GetGDPRState(), GetParam().state);
    EXPECT_EQ(PreferenceStore::GetInt("GDPR_STATE", -1), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(States, ConsentStateTest,
                         ::testing::Values(StoredStateCase{"None", std::nullopt, false, false, -1},
                                           StoredStateCase{"Personalised", false, true, false, 0},
                                           StoredStateCase{"NonPersonalised", true, true, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first load waits for providers that start late, trying again after 1, 2, 3 ... s but never more
// than 30 s apart.
TEST_F(AdsFixture, TheFirstLoadRetriesWithoutLimitButAtMostThirtySecondsApart) {
    settings->rewardedVideoType = AdProvider::AdMob;
    settings->bannerType = AdProvider::Disable;
    settings->interstitialType = AdProvider::Disable;
    InitManager();
    // The network's main-thread executor is held back, so its start is not reported for a long time.
    Engine::SceneObject* executor =
        runtime->runtime.Scenes().PersistentScene().Find("MobileAdsMainThreadExecutor");
    ASSERT_NE(executor, nullptr);
    executor->SetActive(false);
    // Real time for the network to finish its own start while the executor that would report it is
    // held.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // 4000 frames of 0.25 s are 1000 s of game time. Waits of 1 to 30 s use up 465 s, so the cap
    // has long been reached; without it the wait would by now exceed 40 s.
    Frames(4000, 0.25f);
    EXPECT_FALSE(AdsManager::IsFirstAdLoaded());

    executor->SetActive(true);
    Frame();
    ASSERT_TRUE(AdsManager::IsModuleInititalized(AdProvider::AdMob));
    int frames = 0;
    while (!AdsManager::IsFirstAdLoaded() && frames < 1000) {
        Frame(0.25f);
        ++frames;
    }
    EXPECT_TRUE(AdsManager::IsFirstAdLoaded());
    // The longest wait that can remain is 30 s, plus one 0.25 s frame to notice that it is over.
    EXPECT_LE(static_cast<float>(frames) * 0.25f, 30.25f);
    EXPECT_TRUE(logs.Contains("[AdsManager]: First ads have loaded!"));
}

} // namespace
} // namespace AdsTesting
