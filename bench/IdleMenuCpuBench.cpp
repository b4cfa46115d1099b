// Processor time of the desktop game idling on its main menu, as a share of one core: the game runs as
// a child process on SDL's offscreen driver (no vertical sync, rendered by Mesa on the processor) for a
// number of frames in real time, and the kernel's account of the child gives its processor time. The
// player has answered the consent panel before, so the loading screen goes by itself after its two
// seconds or so.
#include "engine/storage/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
}

void IdleMenu(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    const int frames = static_cast<int>(state.range(0));
    const std::string data = "/tmp/tidewatch-idle-bench-" + std::to_string(getpid());
    const std::string command = "exec '" + std::string(TIDEWATCH_DESKTOP_EXE) + "' --size 540x960 --frames " +
                                std::to_string(frames) + " --no-vsync --data-dir '" + data +
                                "' > /dev/null 2>&1";
    std::filesystem::create_directories(data);
    Engine::PreferenceStore::Open(std::filesystem::path(data) / Engine::PreferenceStore::FILE_NAME);
    Engine::PreferenceStore::SetInt("GDPR_STATE", 0);
    if (!Engine::PreferenceStore::Save()) {
        state.SkipWithError("the consent answer could not be stored");
        return;
    }
    Engine::PreferenceStore::Close();
    double cpu = 0.0;
    double wall = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the desktop game did not run");
            break;
        }
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        wall += elapsed;
        cpu += Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    if (wall > 0.0) {
        state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / wall;
        state.counters["frames_per_second"] =
            static_cast<double>(frames) * static_cast<double>(state.iterations()) / wall;
    }
}

} // namespace

// Three and ten seconds at 60 frames a second; the start-up and its loading screen weigh less in the
// longer run.
BENCHMARK(IdleMenu)->Arg(180)->Arg(600)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
