#include "engine/diagnostics/AllocationCounter.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "velora/pool/PoolManager.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int POOL_SIZE = 100;

// A pooled object with a component, as level items are.
class Buoy : public Engine::Component {
public:
    int enables = 0;

protected:
    void OnEnable() override { enables++; }
};

// A runtime with a scene, a pool manager and one pool of 100 buoys.
class PoolScene {
public:
    PoolScene() : runtime(platform) {
        runtime.Scenes().AddToBuild({"Bench", {}, 0});
        runtime.Scenes().OpenFirstScene();
        runtime.Scenes().ActiveScene().CreateObject("Pool Manager").AddComponent<Velora::PoolManager>();
        pool = Velora::PoolManager::AddPool(Velora::PoolSettings(
            "Buoy", Engine::Template{"Buoy", [](Engine::SceneObject& root) { root.AddComponent<Buoy>(); }},
            POOL_SIZE, true));
    }

    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime;
    std::shared_ptr<Velora::Pool> pool;
};

void ReportAllocations(benchmark::State& state, long long before) {
    state.counters["allocs/op"] = benchmark::Counter(
        static_cast<double>(Engine::AllocationCounter::Count() - before), benchmark::Counter::kAvgIterations);
}

// Hands the pool out one instance at a time until it is empty, then takes everything back (untimed): the
// pattern of a level load. The i-th hand-out scans i entries.
void BM_HandOutFillingThePool(benchmark::State& state) {
    PoolScene scene;
    int handed = 0;
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.pool->GetPooledObject());
        if (++handed == POOL_SIZE) {
            state.PauseTiming();
            scene.pool->ReturnToPoolEverything();
            handed = 0;
            state.ResumeTiming();
        }
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_HandOutFillingThePool);

// Hands out the first instance and returns it at once: the shortest scan, with both activation changes.
void BM_HandOutAndReturn(benchmark::State& state) {
    PoolScene scene;
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state) {
        Engine::SceneObject* object = scene.pool->GetPooledObject();
        object->SetActive(false);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_HandOutAndReturn);

// With 99 instances busy, hands out and returns the last one: the longest scan of a pool that need not grow.
void BM_HandOutLastFree(benchmark::State& state) {
    PoolScene scene;
    for (int i = 0; i < POOL_SIZE - 1; ++i)
        scene.pool->GetPooledObject();
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state) {
        Engine::SceneObject* object = scene.pool->GetPooledObject();
        object->SetActive(false);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_HandOutLastFree);

} // namespace
