// The level solver's search on the shipped levels and on a crowded made-up one, on its own model (the
// game's confirmation of the stroke it settles on is StrokeRunnerBench's play, once per level).
#include "apps/cli/solver/LevelSolver.h"
#include "content/ContentDirectory.h"
#include "game/levels/LevelFile.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using Velora::Tidewatch::Level;
using Velora::Tidewatch::Solver::LevelSolver;

// The number goes straight after "level0", so 3 becomes level03.json and only one-digit levels fit
// the pattern. The result is unwrapped with no check of its own, so the file has to be there and
// readable.
Level Shipped(int number) {
    const std::string name = "level0" + std::to_string(number) + ".json";
    return Velora::Tidewatch::LevelFile::Read(Velora::Tidewatch::Content::ContentDirectory::SourceFolder() /
                                              "levels" / name)
        .Value();
}

// Four swimmers, four coins, three rocks and three obstacles crossing the ways between them.
constexpr const char* CROWDED = R"({"startPoint": [0, 0, -7], "maxWaitingDuration": 8,
  "charactersList": [{"itemSave": {"position": [0.1, 0, 3.2]}, "waitingPercentage": 0.59},
    {"itemSave": {"position": [2.9, 0, -3.7]}, "waitingPercentage": 0.65},
    {"itemSave": {"position": [-4.1, 0, 6.3]}, "waitingPercentage": 0.85},
    {"itemSave": {"position": [-4.6, 0, 8.8]}, "waitingPercentage": 0.98}],
  "movingObstaclesList": [
    {"type": "Circle", "movementSpeed": 10, "circlarMovementCenter": [-1.8, 0, -1.8], "circlarMovementRadius": 0.8},
    {"type": "Linear", "movementSpeed": 8, "linearMovementStartPosition": [-3.9, 0, -0.9],
     "linearMovementFinishPosition": [-4.3, 0, -4.8]},
    {"type": "Linear", "movementSpeed": 15, "linearMovementStartPosition": [4.3, 0, -4.3],
     "linearMovementFinishPosition": [-1.2, 0, 4.9]}],
  "itemsList": [{"type": "Coin", "position": [-3.4, 0, -4.8]}, {"type": "Coin", "position": [0.3, 0, -4.2]},
    {"type": "Coin", "position": [-3.1, 0, -1.6]}, {"type": "Coin", "position": [-4.7, 0, 1.5]},
    {"type": "Rock", "position": [-0.6, 0, 6.8], "scale": [1.2, 1.2, 1.2]},
    {"type": "Rock", "position": [1.6, 0, 1.4]}, {"type": "Rock", "position": [5.0, 0, 8.9], "scale": [1.5, 1.5, 1.5]}]})";

// The timed loop both solver benchmarks share. The level arrives already parsed, so reading and
// decoding JSON stay outside the timing and each pass repeats the search on the same unchanged
// input.
void Solve(benchmark::State& state, const Level& level) {
    LevelSolver::Options options;
    // Set here once, so the shipped levels and the crowded one are searched under the same limit
    // and their times can be compared.
    options.timeLimit = 60.0f;
    for (auto _ : state) {
        const LevelSolver::Result result = LevelSolver::Solve(level, options);
        // A search that gives up early would otherwise look like a fast one, so a pass without a
        // stroke marks the whole run as an error.
        if (!result.found)
            state.SkipWithError("no stroke found");
        // Uses the result, so that the optimiser cannot drop work whose outcome nothing else
        // reads.
        benchmark::DoNotOptimize(result);
    }
}

void BM_SolveShippedLevel(benchmark::State& state) {
    Solve(state, Shipped(static_cast<int>(state.range(0))));
}
// DenseRange includes both ends: the arguments 1, 2, 3, 4 and 5 load level01.json to level05.json,
// and each level gets its own line in the report.
BENCHMARK(BM_SolveShippedLevel)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// The text is parsed once, while the argument for Solve is built and before its loop starts.
void BM_SolveCrowdedLevel(benchmark::State& state) {
    Solve(state, Velora::Tidewatch::LevelFile::Parse(CROWDED, "crowded").Value());
}
BENCHMARK(BM_SolveCrowdedLevel)->Unit(benchmark::kMillisecond);

} // namespace
