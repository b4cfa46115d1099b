// Per-frame costs of the rendering data, in a headless runtime ticked at 60 frames a second: a trail
// recording a moving object, a particle system at steady emission, an animator posing its object.
// Target: no heap allocation per frame once warmed up.

#include "engine/diagnostics/AllocationCounter.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The runtime is built on the platform, so the platform must be declared first: members are
// constructed in this order and destroyed in reverse.
struct World {
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime{platform};
    World() {
        runtime.Scenes().AddToBuild({"Bench", {}, 0});
        runtime.Scenes().OpenFirstScene();
    }
    Engine::SceneObject& Create(const char* name) {
        return runtime.Scenes().ActiveScene().CreateObject(name);
    }
};

// Call it straight after the measured loop, because whatever allocates between the loop and this
// call is counted too. The division is done in doubles, so rare allocations still show: 3 in 1000
// frames reads 0.003.
void ReportAllocations(benchmark::State& state, long long before) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(Engine::AllocationCounter::Count() - before) /
                           static_cast<double>(state.iterations()));
}

void BM_TrailRecording(benchmark::State& state) {
    World world;
    auto& object = world.Create("Trail");
    auto& trail = object.AddComponent<Engine::TrailRenderer>();
    // With no minimum distance the spacing of points does not hold recording back. The object
    // moves about 0.25 units a frame, 0.05 radians on a circle of radius 5.
    trail.SetMinVertexDistance(0.0f);
    // One frame runs before the count is read, which keeps first-frame work out of the result.
    world.runtime.Tick(FRAME);
    float angle = 0.0f;
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state) {
        angle += 0.05f;
        object.GetTransform().SetPosition({std::cos(angle) * 5.0f, 0.0f, std::sin(angle) * 5.0f});
        world.runtime.Tick(FRAME);
        // A stroke is a few hundred points long before it is cleared for the next one.
        if (trail.PositionCount() >= 400)
            trail.Clear();
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_TrailRecording);

void BM_ParticleSteadyEmission(benchmark::State& state) {
    World world;
    Engine::ParticleSettings settings;
    // The cap stays above what the larger rate keeps alive, 600 a second for 1.5 seconds or about
    // 900, so emission is not cut short by it.
    settings.maxParticles = 1000;
    settings.emissionRate = static_cast<float>(state.range(0));
    settings.startLifetime = 1.5f;
    settings.sizeOverLifetime = Engine::Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    settings.colorOverLifetime = Engine::Gradient(Engine::Color(1.0f), Engine::Color(1, 1, 1, 0));
    auto& system = world.Create("Wake").AddComponent<Engine::ParticleSystem>(settings);
    // 120 steps are two seconds, longer than the 1.5 second lifetime, so by then particles expire
    // as fast as they are born. At 60 a second that settles near 90.
    for (int i = 0; i < 120; ++i)
        system.Simulate(FRAME);
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state)
        system.Simulate(FRAME);
    ReportAllocations(state, before);
    // Added after the report, so that storing this counter cannot show up as an allocation of the
    // last frame.
    state.counters["particles"] = static_cast<double>(system.ParticleCount());
}
BENCHMARK(BM_ParticleSteadyEmission)->Arg(60)->Arg(600);

void BM_AnimatorAdvance(benchmark::State& state) {
    World world;
    auto& object = world.Create("Swimmer");
    auto& animator = object.AddComponent<Engine::Animator>();
    // The sine completes one full cycle as n goes from 0 to 1, so the pose at the end of the loop
    // meets the one at its start.
    auto bob = std::make_shared<Engine::AnimationClip>("Idle", 2.0f, true, [](Engine::Transform& t, float n) {
        t.SetLocalPosition({0.0f, 0.1f * std::sin(6.2831853f * n), 0.0f});
    });
    animator.AddState("Idle", bob);
    animator.AddTransition("Idle", "Idle");
    // Advance is called directly here, without a runtime tick, so the figure leaves out the rest
    // of the frame.
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state)
        animator.Advance(FRAME);
    ReportAllocations(state, before);
}
BENCHMARK(BM_AnimatorAdvance);

} // namespace
