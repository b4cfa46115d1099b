#include "engine/diagnostics/AllocationCounter.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "velora/ads/AdsManager.h"
#include "velora/ads/AdsManagerInitModule.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A runtime with the ads manager set up and every ad type disabled: only its queue works.
class AdsScene {
public:
    AdsScene() : runtime(platform) {
        runtime.Scenes().AddToBuild({"Bench", {}, 0});
        runtime.Scenes().OpenFirstScene();
        auto settings = std::make_shared<Velora::AdsSettings>();
        settings->bannerType = Velora::AdProvider::Disable;
        settings->interstitialType = Velora::AdProvider::Disable;
        settings->rewardedVideoType = Velora::AdProvider::Disable;
        module.Settings = settings;
        Velora::AdsManager::Initialise(&module, false);
    }

    Velora::AdsManagerInitModule module;
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime;
};

void ReportAllocations(benchmark::State& state, long long before) {
    state.counters["allocs/op"] = benchmark::Counter(
        static_cast<double>(Engine::AllocationCounter::Count() - before), benchmark::Counter::kAvgIterations);
}

// The per-frame step of every frame in which the network has said nothing: it must not allocate.
void BM_DrainEmptyQueue(benchmark::State& state) {
    AdsScene scene;
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state)
        Velora::AdsManager::ProcessMainThreadEvents();
    ReportAllocations(state, before);
}
BENCHMARK(BM_DrainEmptyQueue);

// A drain of 100 queued callbacks (queued untimed), each as small as a handler's answer.
void BM_DrainHundredCallbacks(benchmark::State& state) {
    AdsScene scene;
    long long drained = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 100; ++i)
            Velora::AdsManager::CallEventInMainThread([&drained] { ++drained; });
        state.ResumeTiming();
        Velora::AdsManager::ProcessMainThreadEvents();
    }
    benchmark::DoNotOptimize(drained);
    state.SetItemsProcessed(drained);
}
BENCHMARK(BM_DrainHundredCallbacks);

} // namespace
