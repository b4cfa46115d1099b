// Process start to the first frame shown, on SDL's offscreen driver (Mesa on the processor): the desktop
// game, the renderer alone drawing an interface frame, and a bare SDL + OpenGL ES window that clears one
// frame. Each runs as a child process; the time is taken when it says its first frame was shown.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Seconds from starting the command to the first line of its output that holds the marker; negative
// when the command never says it or fails.
double SecondsUntil(const std::string& command, const std::string& marker) {
    const auto start = Clock::now();
    FILE* output = popen(command.c_str(), "r");
    if (output == nullptr)
        return -1.0;
    double seconds = -1.0;
    char line[1024];
    while (std::fgets(line, sizeof line, output) != nullptr)
        if (seconds < 0.0 && std::string(line).find(marker) != std::string::npos)
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const int status = pclose(output);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1.0;
}

// The data folder, when given, is emptied before every run: each is the start a new player sees.
void FirstFrame(benchmark::State& state, const std::string& program, const std::string& marker,
                const std::string& data = "") {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    const std::string command = "exec " + program + " 2>&1";
    std::error_code ignored;
    for (auto _ : state) {
        if (!data.empty())
            std::filesystem::remove_all(data, ignored);
        const double seconds = SecondsUntil(command, marker);
        if (seconds < 0.0) {
            state.SkipWithError(("no \"" + marker + "\" from: " + command).c_str());
            break;
        }
        state.SetIterationTime(seconds);
    }
    if (!data.empty())
        std::filesystem::remove_all(data, ignored);
}

void Desktop(benchmark::State& state) {
    const std::string data = "/tmp/tidewatch-first-frame-bench-" + std::to_string(getpid());
    FirstFrame(state,
               "'" + std::string(TIDEWATCH_DESKTOP_EXE) +
                   "' --size 540x960 --frames 1 --no-vsync --data-dir '" + data + "'",
               "[Desktop]: first frame shown", data);
}

void InterfaceOnly(benchmark::State& state) {
    FirstFrame(state, "'" + std::string(TIDEWATCH_INTERFACE_FRAME_EXE) + "'",
               "interface frame: first frame shown");
}

void BareWindow(benchmark::State& state) {
    FirstFrame(state, "'" + std::string(TIDEWATCH_BARE_WINDOW_EXE) + "'", "bare window: first frame shown");
}

} // namespace

BENCHMARK(Desktop)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(InterfaceOnly)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BareWindow)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
