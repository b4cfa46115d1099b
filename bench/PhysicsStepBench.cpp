/*
 * Times one step of the physics world while a kinematic body moves through a field of still
 * triggers, and counts the heap allocations of each step. The scene is built once, outside the
 * timing. Warm-up and timed loop then call the same lambda, which moves the body and steps the
 * world, so the path continues from one into the other. The allocation count is read between the
 * two, which leaves the warm-up's buffer growth out of the result.
 */
#include "engine/diagnostics/AllocationCounter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <string>

namespace {

// A level's worth of trigger volumes (swimmers, coins, obstacles) on a 10 x 5 grid, and one kinematic boat
// sailing back and forth through them.
void BM_PhysicsStep(benchmark::State& state) {
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime(platform);
    // A scene has to be registered and opened before ActiveScene can supply the one that the
    // objects are created in.
    runtime.Scenes().AddToBuild({"Bench", {}, 0});
    runtime.Scenes().OpenFirstScene();
    Engine::Scene& scene = runtime.Scenes().ActiveScene();
    for (int i = 0; i < 50; ++i) {
        Engine::SceneObject& o = scene.CreateObject("Item" + std::to_string(i));
        // The remainder picks the column and the quotient the row, both 2 units apart: item 37
        // sits at x = 14, z = 6. The grid spans x from 0 to 18 and z from 0 to 8.
        o.GetTransform().SetPosition(
            {static_cast<float>(i % 10) * 2.0f, 0.0f, static_cast<float>(i / 10) * 2.0f});
        // The shapes take turns, so neighbours differ and the moving sphere meets all three: 17
        // spheres, 17 boxes and 16 capsules.
        switch (i % 3) {
        case 0:
            o.AddComponent<Engine::SphereCollider>().SetIsTrigger(true);
            break;
        case 1:
            o.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
            break;
        default:
            o.AddComponent<Engine::CapsuleCollider>().SetIsTrigger(true);
            break;
        }
    }
    Engine::SceneObject& boat = scene.CreateObject("Boat");
    auto& body = boat.AddComponent<Engine::RigidBody>();
    body.SetIsKinematic(true);
    boat.AddComponent<Engine::SphereCollider>().SetIsTrigger(true);
    Engine::PhysicsWorld& physics = runtime.Physics();

    long step = 0;
    // The centre and swing of each axis match the grid: x runs between 0 and 18, z between 0 and
    // 8. The factor 0.7 gives z a slower period than x, so successive passes cross different
    // items. Step 0 starts at (9, 0, 8).
    const auto sail = [&] {
        // Time advances by the same 0.02 that is passed to Step, so the path and the simulation
        // stay in pace.
        const float t = static_cast<float>(step++) * 0.02f;
        body.MovePosition({9.0f + 9.0f * std::sin(t), 0.0f, 4.0f + 4.0f * std::cos(t * 0.7f)});
        physics.Step(0.02f);
    };
    // Warm up over a whole lap so that every scratch buffer has reached its size.
    for (int i = 0; i < 1000; ++i)
        sail();
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state)
        sail();
    // kAvgIterations divides the total by the number of timed steps; 0 means that no step touched
    // the heap.
    state.counters["allocs_per_step"] = benchmark::Counter(
        static_cast<double>(Engine::AllocationCounter::Count() - before), benchmark::Counter::kAvgIterations);
    state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
}
BENCHMARK(BM_PhysicsStep);

} // namespace
