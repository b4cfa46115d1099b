// The first frame of the game scene on SDL's offscreen driver (Mesa on the processor), drawn cold (its
// shaders compile in that frame) or after the renderer's warm-up has taken its steps between interface
// frames, as it does behind the loading screen; beside it, the median of the steady frames that follow.
// A warm first frame costs about what a steady one does: nothing stalls once play begins. The longest
// warm-up step is what one frame of the loading screen waits at most.
#include "content/scenes/GameRuntime.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/gles2/GlFunctions.h"
#include "engine/platform/sdl/gles2/SceneRenderer.h"
#include "engine/storage/DataDirectory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int STEADY_FRAMES = 30;

// One frame of the game scene, drawn and finished; its time in seconds.
double GameFrame(Engine::SceneRenderer& renderer, Velora::Tidewatch::Content::GameRuntime& game,
                 glm::ivec2 size, float seconds) {
    game.Runtime().Tick(FRAME);
    Engine::Gl().Finish();
    const auto start = Clock::now();
    renderer.Draw(size, seconds);
    Engine::Gl().Finish();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A loading screen's frame: a panel and a line of text on the clear colour, then the swap.
void InterfaceFrame(Engine::SceneRenderer& renderer, Engine::SdlPlatform& platform) {
    const glm::ivec2 size = platform.ScreenSize();
    renderer.Draw(size, 0.0f);
    Engine::ScreenBatch& screen = renderer.Passes().Screen();
    screen.Begin(size);
    Engine::QuadStyle panel;
    panel.cornerRadius = 24.0f;
    screen.DrawRect({70.0f, 400.0f}, {400.0f, 160.0f}, panel);
    screen.DrawText("Loading..", {270.0f, 480.0f}, {});
    screen.End();
    platform.SwapBuffers();
}

void FirstGameFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    const bool warm = state.range(0) != 0;
    const std::filesystem::path data = "/tmp/tidewatch-game-frame-bench-" + std::to_string(getpid());
    Engine::DataDirectory::SetOverride(data);
    double firstTotal = 0.0;
    double steadyTotal = 0.0;
    double longestStep = 0.0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        Engine::SdlPlatform platform;
        platform.SetPersistentDataPath(data.string());
        if (!platform.Open({"game frame", {540, 960}, false, false, false})) {
            state.SkipWithError("no window");
            break;
        }
        platform.SetUseFrameClock(true);
        Engine::SceneRenderer renderer;
        if (!renderer.Init(platform.Dialect())) {
            state.SkipWithError("no interface shader");
            break;
        }
        InterfaceFrame(renderer, platform);
        while (warm) {
            Engine::Gl().Finish();
            const auto start = Clock::now();
            const bool stepped = renderer.CompilePending();
            Engine::Gl().Finish();
            if (!stepped)
                break;
            longestStep = std::max(longestStep, std::chrono::duration<double>(Clock::now() - start).count());
            InterfaceFrame(renderer, platform);
        }
        Velora::Tidewatch::Content::GameRuntime game(platform);
        const glm::ivec2 size = platform.ScreenSize();
        const double first = GameFrame(renderer, game, size, 0.0f);
        platform.SwapBuffers();
        std::vector<double> steady;
        for (int i = 1; i <= STEADY_FRAMES; ++i) {
            steady.push_back(GameFrame(renderer, game, size, static_cast<float>(i) * FRAME));
            platform.SwapBuffers();
        }
        std::nth_element(steady.begin(), steady.begin() + STEADY_FRAMES / 2, steady.end());
        state.SetIterationTime(first);
        firstTotal += first;
        steadyTotal += steady[STEADY_FRAMES / 2];
    }
    std::filesystem::remove_all(data);
    const auto runs = static_cast<double>(state.iterations());
    if (runs > 0) {
        state.counters["first_frame_ms"] = 1000.0 * firstTotal / runs;
        state.counters["steady_frame_ms"] = 1000.0 * steadyTotal / runs;
        if (warm)
            state.counters["longest_step_ms"] = 1000.0 * longestStep;
    }
}

} // namespace

BENCHMARK(FirstGameFrame)
    ->ArgName("warm")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
