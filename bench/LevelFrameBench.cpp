// The cost of one frame of a busy level, with its physics step, and of loading that level again with the
// pools warm; with the heap allocations each makes.

#include "content/scenes/GameRuntime.h"
#include "engine/diagnostics/AllocationCounter.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/actors/BoatBehaviour.h"
#include "game/actors/TrailBehaviour.h"
#include "game/controllers/GameController.h"
#include "game/controllers/LevelController.h"
#include "velora/pool/PoolManager.h"
#include "velora/tween/Tween.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace Velora;
using namespace Velora::Tidewatch;

// One frame of exactly one physics step.
constexpr float FRAME = 0.02f;
constexpr int ROWS = 8;
constexpr float ROW_LENGTH = 10.0f;
constexpr float POINT_SPACING = 0.15f;

// The boat's path: back and forth across the sea, row by row from the start point.
std::vector<glm::vec3> Zigzag() {
    std::vector<glm::vec3> corners{{0.0f, 0.0f, -7.0f}};
    for (int row = 0; row < ROWS; ++row) {
        const float z = -6.0f + 2.0f * static_cast<float>(row);
        const float from = row % 2 == 0 ? -ROW_LENGTH / 2 : ROW_LENGTH / 2;
        corners.emplace_back(from, 0.0f, z);
        corners.emplace_back(-from, 0.0f, z);
    }
    std::vector<glm::vec3> path;
    for (size_t i = 1; i < corners.size(); ++i) {
        const glm::vec3 a = corners[i - 1];
        const glm::vec3 b = corners[i];
        const int steps = std::max(1, static_cast<int>(glm::distance(a, b) / POINT_SPACING));
        for (int s = 0; s < steps; ++s)
            path.push_back(a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps)));
    }
    path.push_back(corners.back());
    return path;
}

// The path's distance from a further copy of the level's objects, which the boat never meets.
constexpr float COPY_SPACING = 40.0f;

// Ten swimmers and thirty coins along the path; eight obstacles sailing beside the sea's east edge. More
// copies put the same objects again beyond the path, to see the frame grow with the level.
Level BusyLevel(int copies = 1) {
    std::vector<CharacterSave> swimmers;
    std::vector<ItemSave> items;
    std::vector<MovingObstacleSave> obstacles;
    for (int copy = 0; copy < copies; ++copy) {
        const glm::vec3 offset(COPY_SPACING * static_cast<float>(copy), 0.0f, 0.0f);
        for (int i = 0; i < 10; ++i) {
            const float z = -6.0f + 2.0f * static_cast<float>(i % ROWS);
            CharacterSave save(
                ItemSave(Item::Character,
                         offset + glm::vec3(-4.0f + static_cast<float>(i / ROWS) * 8.0f, 0.0f, z),
                         glm::vec3(0.0f), glm::vec3(1.0f)),
                1);
            swimmers.push_back(save);
        }
        for (int i = 0; i < 30; ++i) {
            const float z = -6.0f + 2.0f * static_cast<float>(i % ROWS);
            items.emplace_back(Item::Coin,
                               offset + glm::vec3(-3.0f + 1.5f * static_cast<float>(i / ROWS), 0.0f, z),
                               glm::vec3(0.0f), glm::vec3(1.0f));
        }
        for (int i = 0; i < 8; ++i) {
            MovingObstacleSave save;
            const float z = -8.0f + 2.5f * static_cast<float>(i);
            save.movementSpeed = 10.0f;
            if (i % 2 == 0) {
                save.type = MovingObstacleType::Linear;
                save.linearMovementStartPosition = offset + glm::vec3(9.0f, 0.0f, z);
                save.linearMovementFinishPosition = offset + glm::vec3(13.0f, 0.0f, z);
            } else {
                save.type = MovingObstacleType::Circle;
                save.circlarMovementCenter = offset + glm::vec3(11.0f, 0.0f, z);
                save.circlarMovementRadius = 1.0f;
            }
            obstacles.push_back(save);
        }
    }
    return Level(std::move(items), {0.0f, 0.0f, -7.0f}, std::move(swimmers), std::move(obstacles),
                 glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 600.0f);
}

// The game scene on a headless phone with the busy level loaded and played.
class BusyGame {
public:
    explicit BusyGame(int copies = 1) : level(BusyLevel(copies)) {
        runtime.Tick(FRAME);
        Level().LoadLevel(level);
        GameController::Instance()->StartGame();
        // Every coin has come into view.
        Frames(100);
    }

    LevelController& Level() { return *LevelController::Instance(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime.Tick(FRAME);
    }
    // The boat sets out on the whole path again, as after a new stroke from the start marker.
    void Sail() {
        Level().StopSimulation(true);
        TrailBehaviour& trail = *Level().MainTrail();
        trail.GetTransform().SetPosition(path.back());
        trail.TrailRenderer()->Clear();
        trail.TrailRenderer()->AddPositions(path);
        trail.SetPathPointsList(std::make_shared<const std::vector<glm::vec3>>(path));
        Level().StartSimulation();
    }
    bool Sailing() { return Level().Boat()->IsMovementActive(); }

    Engine::HeadlessPlatform platform;
    Content::GameRuntime game{platform};
    Engine::Runtime& runtime = game.Runtime();
    const Tidewatch::Level level;
    const std::vector<glm::vec3> path = Zigzag();
};

// Every tween case registered in the three phases.
std::vector<const TweenCase*> TweenCases() {
    std::vector<const TweenCase*> cases;
    for (const auto* table : {&Tween::UpdateTweens(), &Tween::FixedTweens(), &Tween::LateTweens()})
        for (const auto& tween : *table)
            if (tween != nullptr)
                cases.push_back(tween.get());
    std::sort(cases.begin(), cases.end());
    return cases;
}

void BM_BusyLevelFrame(benchmark::State& state) {
    BusyGame game;
    game.Sail();
    for (auto _ : state) {
        if (!game.Sailing()) {
            state.PauseTiming();
            game.Sail();
            state.ResumeTiming();
        }
        game.runtime.Tick(FRAME);
    }
    state.SetLabel("10 swimmers, 8 obstacles, 30 coins, the boat sailing");
}
BENCHMARK(BM_BusyLevelFrame)->Unit(benchmark::kMicrosecond);

// The same frame with the level's objects repeated beyond the path: the cost grows in step with them.
void BM_BusyLevelFrameScaled(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    BusyGame game(copies);
    game.Sail();
    for (auto _ : state) {
        if (!game.Sailing()) {
            state.PauseTiming();
            game.Sail();
            state.ResumeTiming();
        }
        game.runtime.Tick(FRAME);
    }
    state.SetComplexityN(copies);
}
BENCHMARK(BM_BusyLevelFrameScaled)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// Plays the path through several times, counting the heap allocations of each frame. Frames in which a
// tween case or an object was made (a coin picked, an obstacle's lap, the level's outcome) are counted
// apart from the others, which must allocate nothing.
void BM_BusyLevelFrameAllocations(benchmark::State& state) {
    BusyGame game;
    long long quietFrames = 0;
    long long quietAllocations = 0;
    long long busyFrames = 0;
    long long busyAllocations = 0;
    // Two runs through warm every list that grows to its working size once (the audio controller's
    // sources, for one, grow with the most sounds that overlapped).
    for (int warm = 0; warm < 2; ++warm) {
        game.Sail();
        while (game.Sailing())
            game.runtime.Tick(FRAME);
    }
    for (auto _ : state) {
        game.Sail();
        while (game.Sailing()) {
            const std::vector<const TweenCase*> casesBefore = TweenCases();
            const size_t objectsBefore = game.runtime.ObjectCount();
            const long long before = Engine::AllocationCounter::Count();
            game.runtime.Tick(FRAME);
            const long long made = Engine::AllocationCounter::Count() - before;
            const std::vector<const TweenCase*> casesAfter = TweenCases();
            const bool newCase =
                !std::includes(casesBefore.begin(), casesBefore.end(), casesAfter.begin(), casesAfter.end());
            if (newCase || game.runtime.ObjectCount() != objectsBefore) {
                busyFrames++;
                busyAllocations += made;
            } else {
                quietFrames++;
                quietAllocations += made;
            }
        }
    }
    state.counters["quiet_frames"] = static_cast<double>(quietFrames);
    state.counters["allocs_per_quiet_frame"] =
        quietFrames > 0 ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0.0;
    state.counters["frames_making_tweens"] = static_cast<double>(busyFrames);
    state.counters["allocs_per_such_frame"] =
        busyFrames > 0 ? static_cast<double>(busyAllocations) / static_cast<double>(busyFrames) : 0.0;
}
BENCHMARK(BM_BusyLevelFrameAllocations)->Iterations(3)->Unit(benchmark::kMillisecond);

// Loads the busy level again and again; the pools already hold every object it needs. The allocations
// left are those of the tween cases that stagger the coins' appearance.
void BM_LoadBusyLevelWarm(benchmark::State& state) {
    BusyGame game;
    long long allocations = 0;
    int objectsMade = 0;
    size_t tweenCasesMade = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The previous load's staggered coin appearances have all run.
        game.Frames(100);
        const size_t casesBefore = TweenCases().size();
        const int spawnedBefore = PoolManager::SpawnedObjectsAmount();
        const long long before = Engine::AllocationCounter::Count();
        state.ResumeTiming();
        game.Level().LoadLevel(game.level);
        state.PauseTiming();
        allocations += Engine::AllocationCounter::Count() - before;
        objectsMade += PoolManager::SpawnedObjectsAmount() - spawnedBefore;
        tweenCasesMade += TweenCases().size() - casesBefore;
        state.ResumeTiming();
    }
    state.counters["allocs_per_load"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["objects_made_per_load"] =
        benchmark::Counter(static_cast<double>(objectsMade), benchmark::Counter::kAvgIterations);
    state.counters["tween_cases_per_load"] =
        benchmark::Counter(static_cast<double>(tweenCasesMade), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadBusyLevelWarm)->Unit(benchmark::kMicrosecond);

} // namespace
