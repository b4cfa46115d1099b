#include "content/scenes/GameRuntime.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/PreferenceStore.h"
#include "game/controllers/GameController.h"
#include "tests/support/AnsweredConsent.h"
#include "tests/support/PrintFields.h"
#include "tests/support/TemporaryDataDirectory.h"
#include "velora/ads/AdEventExecutor.h"
#include "velora/ads/AdsManager.h"
#include "velora/ads/GDPRPanel.h"
#include "velora/init/Initialiser.h"
#include "velora/loading/GameLoading.h"
#include "velora/loading/LoadingGraphics.h"
#include "velora/message/FloatingMessage.h"
#include "velora/save/SaveController.h"
#include "velora/tween/Tween.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Velora::Tidewatch::Content::GameRuntime;
using Velora::Tidewatch::Content::GameStartOptions;
using Velora::Tidewatch::Content::RewardedAdsSource;

constexpr float FRAME = 1.0f / 60.0f;

// One start of the game on a headless phone, its preferences and save in a data folder that may outlive
// it (a later start in the same folder is the same player coming back).
class GameStart {
public:
    explicit GameStart(bool loadingScene, RewardedAdsSource ads = RewardedAdsSource::Network) {
        finishedHandler = Velora::GameLoading::OnLoadingFinished.Add([this] {
            finishedCount++;
            finishedTime = Now();
            gameControllerAtFinish = Velora::Tidewatch::GameController::Instance() != nullptr;
        });
        GameStartOptions options;
        options.loadingScene = loadingScene;
        options.rewardedVideos = ads;
        game.emplace(platform, nullptr, options);
    }
    ~GameStart() { Velora::GameLoading::OnLoadingFinished.Remove(finishedHandler); }
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;

    Engine::Runtime& Runtime() { return game->Runtime(); }
    void Frames(int count) { Runtime().Run(count, FRAME); }
    bool FramesUntil(const std::function<bool()>& condition, float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds / FRAME) && !condition(); ++i)
            Frames(1);
        return condition();
    }
    static float Now() { return Engine::Time::RealtimeSinceStartup(); }

    // Components of a kind in the open scene and among the objects kept across scenes.
    template <class T> size_t Count() {
        size_t count = 0;
        for (Engine::Scene* scene :
             {&Runtime().Scenes().ActiveScene(), &Runtime().Scenes().PersistentScene()})
            for (Engine::SceneObject* root : scene->RootObjects())
                count += root->GetComponentsInChildren<T>(true).size();
        return count;
    }
    template <class T> T* Find() {
        for (Engine::Scene* scene :
             {&Runtime().Scenes().ActiveScene(), &Runtime().Scenes().PersistentScene()})
            for (Engine::SceneObject* root : scene->RootObjects())
                if (T* found = root->GetComponentInChildren<T>(true))
                    return found;
        return nullptr;
    }
    std::string ActiveScene() { return Runtime().Scenes().ActiveScene().Name(); }

    Engine::LogCapture logs;
    Engine::HeadlessPlatform platform;
    int finishedCount = 0;
    std::optional<float> finishedTime;
    bool gameControllerAtFinish = false;

private:
    std::optional<GameRuntime> game;
    Engine::HandlerId finishedHandler = 0;
};

// A player who answered the consent panel on an earlier start.
void StoreConsentAnswered() {
    TestSupport::StoreAnsweredConsent(Engine::DataDirectory::Path());
}

struct StartCase {
    const char* name;
    bool loadingScene;
};

void PrintTo(const StartCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "loadingScene", c.loadingScene);
}

class GameStarts : public ::testing::TestWithParam<StartCase> {
protected:
    TestSupport::TemporaryDataDirectory data;
};

// However the game starts, each start-up service exists once, once the game is on screen: the game
// scene builds none of its own.
TEST_P(GameStarts, BuildEachStartUpServiceOnce) {
    // A returning player: no consent panel holds the loading up.
    StoreConsentAnswered();
    GameStart start(GetParam().loadingScene);
    ASSERT_TRUE(start.FramesUntil([&] { return start.finishedCount > 0; }, 10.0f));
    start.Frames(60);

    EXPECT_EQ(start.ActiveScene(), GameRuntime::GAME_SCENE);
    EXPECT_EQ(start.Count<Velora::Initialiser>(), 1u);
    EXPECT_EQ(start.Count<Velora::Tween>(), 1u);
    EXPECT_EQ(start.Count<Engine::AudioListener>(), 1u);
    EXPECT_EQ(start.Count<Velora::AdsManager::AdEventExecutor>(), 1u);
    EXPECT_EQ(start.Count<Velora::FloatingMessage>(), 1u);
    EXPECT_EQ(start.Count<Velora::Tidewatch::GameController>(), 1u);
    // The loading screen has faded and gone by now.
    EXPECT_EQ(start.Count<Velora::LoadingGraphics>(), 0u);
    EXPECT_TRUE(Velora::Initialiser::IsInititalized());
    EXPECT_TRUE(Velora::Initialiser::IsStartInitialized());
    EXPECT_EQ(start.finishedCount, 1);
    for (const Engine::LogEntry& entry : start.logs.Entries())
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;
}

// Losing focus writes the save that the game marked, from the initialiser kept from the first scene.
TEST_P(GameStarts, LosingFocusWritesTheMarkedSave) {
    StoreConsentAnswered();
    GameStart start(GetParam().loadingScene);
    ASSERT_TRUE(start.FramesUntil([&] { return start.finishedCount > 0; }, 10.0f));
    const std::filesystem::path file = Engine::DataDirectory::Path() / Velora::SaveController::SAVE_FILE_NAME;
    Velora::SaveController::WaitForWrites();
    std::filesystem::remove(file);
    Velora::SaveController::MarkAsSaveIsRequired();

    start.Runtime().SetApplicationFocus(false);
    Velora::SaveController::WaitForWrites();
    EXPECT_FALSE(Velora::SaveController::IsSaveRequired());
    EXPECT_TRUE(std::filesystem::exists(file));
}

INSTANTIATE_TEST_SUITE_P(Ways, GameStarts,
                         ::testing::Values(StartCase{"through_the_loading_scene", true},
                                           StartCase{"straight_into_the_game", false}),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             return std::string(info.param.name);
                         });

class ThroughTheLoadingScene : public ::testing::Test {
protected:
    TestSupport::TemporaryDataDirectory data;
};

// The loading scene opens first and the game scene is loaded behind the loading screen, which stays up
// for at least two seconds and goes only once the game has its first level on screen.
TEST_F(ThroughTheLoadingScene, TheGameSceneLoadsBehindTheLoadingScreen) {
    StoreConsentAnswered();
    GameStart start(true);
    EXPECT_EQ(start.ActiveScene(), GameRuntime::LOADING_SCENE);
    EXPECT_EQ(start.Count<Velora::LoadingGraphics>(), 1u);
    EXPECT_EQ(start.Count<Velora::Tidewatch::GameController>(), 0u);
    const float began = GameStart::Now();

    ASSERT_TRUE(start.FramesUntil([&] { return start.ActiveScene() == GameRuntime::GAME_SCENE; }, 5.0f));
    EXPECT_EQ(start.finishedCount, 0) << "the game scene is active behind the loading screen";
    EXPECT_EQ(start.Count<Velora::LoadingGraphics>(), 1u);

    ASSERT_TRUE(start.FramesUntil([&] { return start.finishedCount > 0; }, 10.0f));
    EXPECT_GE(*start.finishedTime - began, Velora::GameLoading::MINIMUM_LOADING_TIME - FRAME);
    EXPECT_LT(*start.finishedTime - began, Velora::GameLoading::MINIMUM_LOADING_TIME + 0.2f);
    EXPECT_TRUE(start.gameControllerAtFinish);
    EXPECT_TRUE(Velora::GameLoading::IsReadyToHide());
    EXPECT_EQ(start.logs.Count("First scene is missing"), 0u);
    EXPECT_EQ(start.logs.Count("forget to call MarkAsReadyToHide"), 0u);
}

// A first start asks for consent before anything loads; accepting stores "GDPR_STATE" 0, and the next
// start in the same data folder goes straight through the loading.
TEST_F(ThroughTheLoadingScene, AFirstStartAsksForConsentAndTheNextDoesNot) {
    {
        GameStart first(true);
        first.Frames(3);
        Velora::GDPRPanel* panel = first.Find<Velora::GDPRPanel>();
        ASSERT_NE(panel, nullptr) << "the consent panel is up";
        EXPECT_TRUE(panel->GetSceneObject().ActiveInHierarchy());
        EXPECT_EQ(Velora::GameLoading::LoadingTasks().size(), 1u);
        first.Frames(300);
        EXPECT_EQ(first.ActiveScene(), GameRuntime::LOADING_SCENE) << "the game waits for the answer";
        EXPECT_FALSE(Velora::AdsManager::IsGDPRStateExist());

        panel->Accept();
        ASSERT_TRUE(first.FramesUntil([&] { return first.finishedCount > 0; }, 10.0f));
        EXPECT_EQ(first.ActiveScene(), GameRuntime::GAME_SCENE);
        EXPECT_TRUE(Velora::AdsManager::IsGDPRStateExist());
        EXPECT_EQ(Engine::PreferenceStore::GetInt(Velora::AdsManager::GDPR_PREF_NAME, -1), 0);
    }
    GameStart second(true);
    second.Frames(3);
    EXPECT_TRUE(Velora::GameLoading::LoadingTasks().empty());
    EXPECT_EQ(second.Find<Velora::GDPRPanel>(), nullptr);
    EXPECT_TRUE(second.FramesUntil([&] { return second.finishedCount > 0; }, 10.0f));
}

// Started straight into the game, nothing asks for consent, no loading screen covers the game, and the
// first level is there after the first frame.
TEST(StraightIntoTheGame, NeitherAsksForConsentNorCoversTheGame) {
    TestSupport::TemporaryDataDirectory data;
    GameStart start(false);
    EXPECT_EQ(start.ActiveScene(), GameRuntime::GAME_SCENE);
    start.Frames(1);
    EXPECT_NE(Velora::Tidewatch::GameController::Instance(), nullptr);
    EXPECT_TRUE(Velora::GameLoading::LoadingTasks().empty());
    EXPECT_EQ(start.Find<Velora::GDPRPanel>(), nullptr);
    EXPECT_EQ(start.Count<Velora::LoadingGraphics>(), 0u);
    EXPECT_EQ(start.finishedCount, 1);
    EXPECT_FALSE(Velora::AdsManager::IsGDPRStateExist());
}

} // namespace
