// The mixer as the audio thread runs it: 512 stereo frames at 48 kHz per call, with a number of looping
// voices at different pitches. Target: no allocation in Mix, and well under the 10.7 ms a 512-frame
// buffer lasts.

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/diagnostics/AllocationCounter.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Both constants set what one Mix call produces: 512 frames at 48000 a second is 10.67 ms of
// sound.
constexpr int RATE = 48000;
constexpr int FRAMES = 512;

// Builds half a second of a mono sine, 24000 samples, peaking at 0.1 so that many voices can be
// summed.
std::shared_ptr<const Engine::AudioClip> Tone(float hertz) {
    std::vector<float> samples(RATE / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.1f * std::sin(6.2831853f * hertz * static_cast<float>(i) / RATE);
    return std::make_shared<Engine::AudioClip>("tone", std::move(samples), 1, RATE);
}

void BM_MixVoices(benchmark::State& state) {
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime(platform);
    runtime.Scenes().AddToBuild({"Bench", {}, 0});
    runtime.Scenes().OpenFirstScene();
    Engine::Scene& scene = runtime.Scenes().ActiveScene();
    scene.CreateObject("Listener").AddComponent<Engine::AudioListener>();
    const auto voices = static_cast<int>(state.range(0));
    for (int i = 0; i < voices; ++i) {
        auto& source = scene.CreateObject("Source").AddComponent<Engine::AudioSource>();
        source.SetClip(Tone(220.0f + 55.0f * static_cast<float>(i)));
        // Looping keeps the load constant: at pitch 1.25 a voice would otherwise use up its 24000
        // samples in 19200 frames, about 38 calls.
        source.SetLoop(true);
        // Pitches cycle through six values from 0.75 to 1.25, none of them exactly 1, so voices 0
        // and 6 share 0.75.
        source.SetPitch(0.75f + 0.1f * static_cast<float>(i % 6));
        source.Play();
    }
    std::vector<float> buffer(FRAMES * 2);
    Engine::Mixer& mixer = Engine::Mixer::Get();
    // Read after the scene, clips and buffer exist, so their allocations stay out of the figure.
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state) {
        mixer.Mix(buffer.data(), FRAMES, 2, RATE);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["allocs_per_mix"] =
        benchmark::Counter(static_cast<double>(Engine::AllocationCounter::Count() - before) /
                           static_cast<double>(state.iterations()));
    // One item is one stereo frame, so items per second divided by 48000 tells how many times
    // faster than real time the mixer runs.
    state.SetItemsProcessed(state.iterations() * FRAMES);
}
BENCHMARK(BM_MixVoices)->Arg(4)->Arg(16)->Arg(64);

} // namespace
