#pragma once

#include "engine/runtime/Log.h"
#include "engine/storage/DataDirectory.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TemporaryFolder.h"
#include "velora/currencies/CurrenciesController.h"
#include "velora/currencies/CurrenciesDatabase.h"
#include "velora/currencies/Currency.h"
#include "velora/pool/PoolManager.h"
#include "velora/save/SaveController.h"
#include "velora/tween/Tween.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace TestSupport {

/// A headless runtime on a temporary data directory with the tween runner, a pool manager and the save
/// controller loaded; the currencies controller is created by Start.
class CurrenciesFixture : public ::testing::Test {
protected:
    CurrenciesFixture() {
        Engine::DataDirectory::SetOverride(temp.Path());
        Boot();
    }
    ~CurrenciesFixture() override {
        runtime.reset();
        Engine::DataDirectory::ClearOverride();
    }

    /// The coins currency of a database: a default balance and an icon, with or without a cloud.
    static std::shared_ptr<Velora::Currency> Coins(int32_t defaultAmount, bool addToCloud = false,
                                                   Velora::AudioClipRef appear = nullptr,
                                                   Velora::AudioClipRef collect = nullptr) {
        auto icon = std::make_shared<Engine::Sprite>();
        icon->name = "coin";
        return std::make_shared<Velora::Currency>(
            Velora::CurrencyType::Coins, defaultAmount, std::move(icon), false,
            Velora::Currency::FloatingCloudCase(addToCloud, 0.0f, {}, std::move(appear), std::move(collect)));
    }

    /// Creates the controller over the currencies and initialises it.
    Velora::CurrenciesController& Start(std::vector<std::shared_ptr<Velora::Currency>> currencies) {
        auto& controller = runtime->Create("Controller")
                               .AddComponent<Velora::CurrenciesController>(
                                   std::make_shared<Velora::CurrenciesDatabase>(std::move(currencies)));
        controller.Initialise();
        return controller;
    }

    /// Ends the runtime (its queued save writes finish) and starts a new one on the same directory.
    void Restart() {
        runtime.reset();
        Boot();
    }

    Engine::LogCapture logs;
    TestSupport::TemporaryFolder temp;
    std::optional<TestSupport::HeadlessWorld> runtime;

private:
    void Boot() {
        runtime.emplace();
        runtime->Create("Tween").AddComponent<Velora::Tween>();
        Velora::Tween::Initialise(300, 30, 0, false);
        runtime->Create("Pool Manager").AddComponent<Velora::PoolManager>();
        Velora::SaveController::Initialise(false, false, -1.0f);
    }
};

} // namespace TestSupport
