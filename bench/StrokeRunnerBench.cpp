// Strokes played through the real game headless, as the level tools and the solver play them: the same
// runner, one level loaded afresh per play. Items per second is plays per second.
#include "apps/cli/StrokeRunner.h"
#include "content/ContentDirectory.h"
#include "game/levels/LevelFile.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

Velora::Tidewatch::Level SampleLevel(const char* name) {
    return Velora::Tidewatch::LevelFile::Read(Velora::Tidewatch::Content::ContentDirectory::SourceFolder() /
                                              "levels" / name)
        .Value();
}

// The third sample level's three-star stroke: three swimmers, three coins, a moving obstacle; about 4 s
// of drawing and 5 s of sailing.
void BM_PlayThreeStarStroke(benchmark::State& state) {
    const Velora::Tidewatch::Level level = SampleLevel("level03.json");
    const std::vector<glm::vec3> stroke{{0, 0, -7}, {2, 0, -2}, {1, 0, 4}, {-3.5f, 0, 4}};
    StrokeRunner runner;
    for (auto _ : state) {
        const StrokeResult result = runner.Play(level, stroke);
        if (!result.ThreeStars())
            state.SkipWithError("the stroke no longer wins three stars");
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayThreeStarStroke)->Unit(benchmark::kMillisecond);

// A stroke into the obstacle's lane: lost as soon as the boat is hit, the solver's commonest failed try.
void BM_PlayLosingStroke(benchmark::State& state) {
    const Velora::Tidewatch::Level level = SampleLevel("level03.json");
    const std::vector<glm::vec3> stroke{{0, 0, -7}, {2, 0, -2}, {0, 0, 0}, {-4.5f, 0, 0}};
    StrokeRunner runner;
    for (auto _ : state)
        benchmark::DoNotOptimize(runner.Play(level, stroke));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayLosingStroke)->Unit(benchmark::kMillisecond);

// Starting the whole game for one play, what a runner built per play would cost.
void BM_StartTheGame(benchmark::State& state) {
    for (auto _ : state) {
        StrokeRunner runner;
        benchmark::DoNotOptimize(runner.Frames());
    }
}
BENCHMARK(BM_StartTheGame)->Unit(benchmark::kMillisecond);

} // namespace
