/*
 * Runs a demo scene in an SDL window and reports its frame times. main turns the arguments into
 * options, and Run opens the platform, the view and the runtime, then loops until a quit request
 * or the requested number of frames. Each pass handles input, ticks the runtime, draws the world
 * the scene was defined with, and swaps the buffers. The exit code is 2 for bad arguments, 1 when
 * a step of the run fails and 0 otherwise.
 */
#include "apps/desktop/DemoScene.h"
#include "apps/desktop/DemoView.h"
#include "apps/desktop/DesktopOptions.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/gles2/GlFunctions.h"
#include "engine/platform/sdl/gles2/Screenshot.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr float FIXED_FRAME = 1.0f / 60.0f;
// A stall longer than this (a dragged window, a debugger) counts as one long frame, not a jump.
constexpr float LONGEST_FRAME = 0.25f;

std::string Milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1000.0);
    return text;
}

int Run(const DesktopOptions& options) {
    // Declared before the platform: the audio thread counts into it until the device closes.
    std::atomic<long long> mixedFrames{0};
    Engine::SdlPlatform platform;
    if (!options.dataDir.empty())
        platform.SetPersistentDataPath(options.dataDir);
    if (!platform.Open({"Tidewatch", options.size, options.fullscreen, options.vsync, options.desktopGl}))
        return 1;
    platform.SetUseFrameClock(options.fixedDt);
    Engine::Log::Info("[Demo]: data folder " + platform.PersistentDataPath() + ", display " +
                      std::to_string(static_cast<int>(platform.GetRefreshRate().Value())) + " Hz");

    // The demo has no sounds yet; the mixer only proves the device runs.
    platform.OpenAudio([&mixedFrames](float*, int frames, int) { mixedFrames += frames; });

    DemoView view;
    if (!view.Init(platform.Dialect()))
        return 1;

    Engine::Runtime runtime(platform);
    platform.SetFocusCallback([&runtime](bool hasFocus) { runtime.SetApplicationFocus(hasFocus); });
    DemoWorld world;
    runtime.Scenes().AddToBuild(DemoScene::Definition(world));
    runtime.Scenes().OpenFirstScene();

    using Clock = std::chrono::steady_clock;
    std::vector<Engine::SdlKeyEvent> keys;
    std::vector<double> frameTimes;
    // Zero frames means no limit, so nothing is reserved; the max also keeps a negative count from
    // becoming a huge unsigned size.
    frameTimes.reserve(static_cast<size_t>(std::max(options.frames, 0)));
    auto previous = Clock::now();
    for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        platform.PumpEvents();
        keys.clear();
        platform.PollKeyEvents(keys);
        for (const Engine::SdlKeyEvent& key : keys) {
            if (key.down && key.key == SDLK_ESCAPE)
                platform.RequestQuit();
        }
        // Asked after the keys are handled, so an Escape from this pass can end the loop before
        // another tick.
        if (platform.QuitRequested())
            break;
        const auto now = Clock::now();
        const float measured = std::chrono::duration<float>(now - previous).count();
        previous = now;
        // The first frame has no earlier one to measure, so it takes the fixed step too. Otherwise
        // a stall of 2 s advances the game by 0.25 s.
        const float dt = options.fixedDt || frame == 0 ? FIXED_FRAME : std::min(measured, LONGEST_FRAME);
        runtime.Tick(dt);
        view.Draw(platform.ScreenSize(), world, Engine::Time::UnscaledTime());
        // Without a frame limit no frame counts as the last, so no screenshot is written.
        const bool last = options.frames != 0 && frame + 1 == options.frames;
        // Comes before the swap, because the back buffer's contents are not dependable after it.
        if (last && !options.screenshot.empty() &&
            !Engine::Screenshot::WritePng(options.screenshot, platform.ScreenSize()))
            return 1;
        platform.SwapBuffers();
        // Waits for the GPU to complete its work, so that the measured times include it.
        if (options.finish)
            Engine::Gl().Finish();
        // The first measurement covers only the time from setup to the loop, so it is dropped. The
        // raw time is kept rather than dt, so fixed steps and the stall limit do not hide slow
        // frames.
        if (frame > 0)
            frameTimes.push_back(measured);
    }
    if (!frameTimes.empty()) {
        double total = 0.0;
        for (double t : frameTimes)
            total += t;
        // Sorting puts the slowest time at the back and the median in the middle; with an even
        // count the upper of the two middle values is taken, so the third of four.
        std::sort(frameTimes.begin(), frameTimes.end());
        const glm::ivec2 pixels = platform.ScreenSize();
        // One is added because the first frame left no time: 59 times mean 60 frames.
        Engine::Log::Info("[Demo]: " + std::to_string(frameTimes.size() + 1) + " frames at " +
                          std::to_string(pixels.x) + "x" + std::to_string(pixels.y) + ", mean frame " +
                          Milliseconds(total / static_cast<double>(frameTimes.size())) + ", median " +
                          Milliseconds(frameTimes[frameTimes.size() / 2]) + ", slowest " +
                          Milliseconds(frameTimes.back()) + "; audio frames mixed " +
                          std::to_string(mixedFrames.load()));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The views point into argv, which stays valid until main returns; the program's name is
    // skipped.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    DesktopOptions options;
    std::string error;
    if (!DesktopOptions::Parse(args, options, error)) {
        std::cerr << "tidewatch: " << error << "\n\n";
        DesktopOptions::PrintUsage(std::cerr);
        return 2;
    }
    if (options.help) {
        DesktopOptions::PrintUsage(std::cout);
        return 0;
    }
    if (options.version) {
        std::cout << "tidewatch " << TIDEWATCH_VERSION << "\n";
        return 0;
    }
    return Run(options);
}
