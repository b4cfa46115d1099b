#pragma once

#include "engine/adnetwork/AdNetworkSimulation.h"
#include "engine/adnetwork/MobileAds.h"
#include "engine/runtime/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TemporaryFolder.h"
#include "velora/ads/AdDummyController.h"
#include "velora/ads/AdDummyHandler.h"
#include "velora/ads/AdMobHandler.h"
#include "velora/ads/AdsManager.h"
#include "velora/ads/AdsManagerInitModule.h"
#include "velora/ads/GDPRPanel.h"
#include "velora/tween/Tween.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace AdsTesting {

using Velora::AdProvider;
using Velora::AdsManager;

/// The ad network answering at once on its own thread, always with an ad.
inline Engine::AdNetworkSimulation Immediate() {
    Engine::AdNetworkSimulation simulation;
    simulation.initializeSeconds = 0.0;
    simulation.loadSeconds = 0.0;
    simulation.showSeconds = 0.0;
    return simulation;
}

/// A headless runtime with the tween runner, preferences in a temporary file, and an ads start-up module
/// whose templates build the dummy canvas and the consent panel. Restart ends the run and starts the next
/// one on the same preferences, as the next launch of the game would.
class AdsFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    AdsFixture() {
        Engine::PreferenceStore::Open(prefsFile);
        settings->systemLogs = true;
        module.Settings = settings;
        module.DummyCanvasTemplate = {"Dummy Canvas", [](Engine::SceneObject& root) {
                                          root.AddComponent<Velora::AdDummyController>();
                                      }};
        module.GDPRTemplate = {"GDPR Panel",
                               [](Engine::SceneObject& root) { root.AddComponent<Velora::GDPRPanel>(); }};
        Start();
    }
    ~AdsFixture() override {
        runtime.reset();
        Engine::PreferenceStore::Close();
    }

    void Start() {
        runtime.emplace();
        runtime->Create("Tween").AddComponent<Velora::Tween>();
        Velora::Tween::Initialise(300, 30, 0, false);
        Engine::MobileAds::SetSimulation(Immediate());
    }
    void Restart() {
        runtime.reset();
        Engine::PreferenceStore::Close();
        Engine::PreferenceStore::Open(prefsFile);
        Start();
    }

    void InitManager(bool loadOnStart = true) { AdsManager::Initialise(&module, loadOnStart); }

    /// One frame, then a wait (in real time, at most five seconds) until an answer the network owes the
    /// main thread has been queued, so that the next frame sees it.
    void Frame(float seconds = FRAME) {
        runtime->Frames(1, seconds);
        WaitForNetwork();
    }
    void Frames(int count, float seconds = FRAME) {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }
    /// Frames until the condition holds; false after maxFrames.
    bool FramesUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition())
                return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return condition();
    }
    void WaitForNetwork() const {
        const Velora::AdMobHandler* handler = AdMob();
        if (handler == nullptr)
            return;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (handler->IsRewardedLoading() && AdsManager::MainThreadEventsCount() == 0 &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }

    static Velora::AdMobHandler* AdMob() {
        return static_cast<Velora::AdMobHandler*>(AdsManager::ActiveModule(AdProvider::AdMob));
    }
    static Velora::AdDummyController* DummyController() {
        auto* handler = static_cast<Velora::AdDummyHandler*>(AdsManager::ActiveModule(AdProvider::Dummy));
        return handler != nullptr ? handler->Controller() : nullptr;
    }

    /// A callback that records each answer it receives.
    AdsManager::RewardedVideoCallback Record(std::vector<bool>& into) {
        return [&into](bool result) { into.push_back(result); };
    }

    Engine::LogCapture logs;
    TestSupport::TemporaryFolder temp;
    std::filesystem::path prefsFile = temp / "prefs.json";
    std::shared_ptr<Velora::AdsSettings> settings = std::make_shared<Velora::AdsSettings>();
    Velora::AdsManagerInitModule module;
    std::optional<TestSupport::HeadlessWorld> runtime;
};

} // namespace AdsTesting
