// Synthesising the game's sounds as start-up does, on one core. Target: every clip, music included, in
// well under 100 ms together.

#include "content/sound/SoundLibrary.h"

#include <benchmark/benchmark.h>

namespace {

using Velora::Tidewatch::Content::ALL_SOUND_KINDS;
using Velora::Tidewatch::Content::SoundLibrary;

// Frames add up over all kinds and all passes, so the reported items per second are audio frames
// synthesised per second, not clips.
void BM_SynthesiseEverySound(benchmark::State& state) {
    size_t frames = 0;
    for (auto _ : state) {
        for (const auto kind : ALL_SOUND_KINDS) {
            const auto clip = SoundLibrary::Synthesise(kind);
            frames += clip->Frames();
            benchmark::DoNotOptimize(clip->Samples().data());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(frames));
}
BENCHMARK(BM_SynthesiseEverySound)->Unit(benchmark::kMillisecond);

// The argument is an index into ALL_SOUND_KINDS, looked up before the loop so that only the
// synthesis is timed.
void BM_SynthesiseOneSound(benchmark::State& state) {
    const auto kind = ALL_SOUND_KINDS[static_cast<size_t>(state.range(0))];
    for (auto _ : state) {
        const auto clip = SoundLibrary::Synthesise(kind);
        benchmark::DoNotOptimize(clip->Samples().data());
    }
}
// DenseRange includes its upper end, hence the size minus one. A kind added to the array gets a
// run of its own without a change here.
BENCHMARK(BM_SynthesiseOneSound)
    ->DenseRange(0, static_cast<int>(ALL_SOUND_KINDS.size()) - 1)
    ->Unit(benchmark::kMillisecond);

} // namespace
