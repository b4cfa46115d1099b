/*
 * Measures the tween runner with 10000 cases at once, by calling its update phases directly so
 * that the rest of a frame stays out of the timing. Both benchmarks build a world, fill it with
 * cases, run one whole frame and only then start timing. The first keeps its cases running
 * throughout, to give a cost per case. The second lets cases wait, finish and lose their targets,
 * and counts heap allocations.
 */
#include "engine/diagnostics/AllocationCounter.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "velora/tween/TransformTweenCases.h"
#include "velora/tween/Tween.h"
#include "velora/tween/TweenCase.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int CASES = 10000;

/// A runtime with the runner sized for the cases it will hold, and one frame run so its hooks are live
/// and the frame times are set.
struct TweenWorld {
    // The order matters: the runner is a component, so it needs an open scene to live in, and it
    // has to exist before it is initialised.
    TweenWorld() {
        runtime.Scenes().AddToBuild({"Bench", {}, 0});
        runtime.Scenes().OpenFirstScene();
        runner = &runtime.Scenes().ActiveScene().CreateObject("Tween").AddComponent<Velora::Tween>();
        Velora::Tween::Initialise(CASES, CASES, CASES, false);
    }
    // Makes a new object on each call, so no two cases share a target; only the name repeats.
    Engine::SceneObject& Target() { return runtime.Scenes().ActiveScene().CreateObject("Target"); }

    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime{platform};
    Velora::Tween* runner = nullptr;
    // Holding a share of each case keeps it alive after the runner lets go, so its memory is not
    // freed in the middle of a timed pass.
    std::vector<std::shared_ptr<Velora::TweenCase>> cases;
};

void BM_UpdatePassOverRunningCases(benchmark::State& state) {
    TweenWorld world;
    // A duration of 1.0e9 seconds is far beyond any run, so no case completes and each pass meets
    // the full 10000.
    for (int i = 0; i < CASES; ++i)
        world.cases.push_back(Velora::TransformTweenCases::DOScale(world.Target(), 2.0f, 1.0e9f)
                                  ->SetEasing(Velora::Ease::Type::CubicInOut));
    world.runtime.Tick(1.0f / 60.0f);

    for (auto _ : state)
        Engine::Lifecycle::Update(*world.runner);

    // An inverted rate is time divided by count: 100 passes in 10 ms cover 1,000,000 cases, which
    // reports as 10 ns per case.
    state.counters["per_case"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * CASES,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdatePassOverRunningCases)->Unit(benchmark::kMicrosecond);

// Passes of all three phases that start nothing but do everything else: advance, wait out delays, complete
// with handlers, kill cases whose targets are gone, remove and compact.
void BM_PassAllocations(benchmark::State& state) {
    TweenWorld world;
    int completions = 0;
    std::vector<Engine::SceneObject*> doomed;
    for (int i = 0; i < CASES; ++i) {
        // Spreads the cases almost evenly over the three phases, 3334 for remainder 0 and 3333 for
        // each of the others. The cast relies on 0, 1 and 2 being values of the enum.
        const auto phase = static_cast<Velora::UpdateMethod>(i % 3);
        Engine::SceneObject& target = world.Target();
        // Durations run from 0.05 to 1.049 and start delays from 0 to 0.06, so completions are
        // spread over many passes instead of falling in one.
        const float time = 0.05f + 0.001f * static_cast<float>(i % 1000);
        world.cases.push_back(Velora::TransformTweenCases::DOLocalMove(target, {1.0f, 2.0f, 3.0f}, time,
                                                                       0.01f * static_cast<float>(i % 7),
                                                                       false, phase)
                                  ->OnComplete([&completions] { completions++; }));
        // Every tenth target is marked, 1000 in all. Since 10 and 3 share no factor, these fall in
        // all three phases.
        if (i % 10 == 0)
            doomed.push_back(&target);
    }
    for (Engine::SceneObject* target : doomed)
        Engine::Destroy(*target);
    world.runtime.Tick(1.0f / 60.0f);

    // Read after the cases, their handlers and the first frame are done, so that only the passes
    // below are counted.
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state) {
        Engine::Lifecycle::FixedUpdate(*world.runner);
        Engine::Lifecycle::Update(*world.runner);
        Engine::Lifecycle::LateUpdate(*world.runner);
    }
    // A total for the whole run, not an average per pass, so even a single allocation shows.
    state.counters["allocations"] = static_cast<double>(Engine::AllocationCounter::Count() - before);
    state.counters["completions"] = completions;
    state.counters["still_running"] = Velora::Tween::TweensCount(Velora::UpdateMethod::Update) +
                                      Velora::Tween::TweensCount(Velora::UpdateMethod::FixedUpdate) +
                                      Velora::Tween::TweensCount(Velora::UpdateMethod::LateUpdate);
}
// The count is fixed because the cases are used up as they finish. The longest delay and duration
// together are 1.109 seconds, or 67 passes for a case advancing by 1/60 each time, so 120 passes
// also cover the time after the last completion.
BENCHMARK(BM_PassAllocations)->Iterations(120)->Unit(benchmark::kMicrosecond);

} // namespace
