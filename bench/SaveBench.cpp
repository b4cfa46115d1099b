#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/ArchiveWriter.h"
#include "engine/storage/DataDirectory.h"
#include "velora/save/SaveController.h"
#include "velora/save/SimpleIntSave.h"
#include "velora/save/SimpleStringSave.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int OBJECTS = 100;

// A runtime with the save controller loaded from a fresh data directory and 100 live save objects, half
// numbers and half texts, as a game with many skins would have.
class SaveScene {
public:
    SaveScene() : runtime(platform) {
        Engine::Log::SetEcho(false);
        Engine::DataDirectory::SetOverride(directory);
        Velora::SaveController::Initialise(false, false, -1.0f);
        for (int i = 0; i < OBJECTS; ++i) {
            const std::string name = "Object " + std::to_string(i);
            if (i % 2 == 0) {
                numbers.push_back(Velora::SaveController::GetSaveObject<Velora::SimpleIntSave>(name));
                numbers.back()->SetValue(i * 1000);
            } else {
                Velora::SaveController::GetSaveObject<Velora::SimpleStringSave>(name)->SetValue("skin_" +
                                                                                                name);
            }
        }
        Velora::SaveController::Save(true);
        Velora::SaveController::WaitForWrites();
    }
    ~SaveScene() {
        Velora::SaveController::WaitForWrites();
        Engine::DataDirectory::ClearOverride();
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }
    SaveScene(const SaveScene&) = delete;
    SaveScene& operator=(const SaveScene&) = delete;

    // A change that requires a save, as a currency change does.
    void Change(int iteration) {
        numbers[static_cast<size_t>(iteration) % numbers.size()]->SetValue(iteration);
        Velora::SaveController::MarkAsSaveIsRequired();
    }

    std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("tidewatch-save-bench-" + std::to_string(::getpid()));
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime;
    std::vector<std::shared_ptr<Velora::SimpleIntSave>> numbers;
};

// What a save costs the frame: flushing 100 objects to JSON text, copying the snapshot and handing it
// to the writer thread. The write itself is waited for outside the timing.
void BM_SaveMainThreadShare(benchmark::State& state) {
    SaveScene scene;
    int iteration = 0;
    for (auto _ : state) {
        scene.Change(++iteration);
        const auto begin = std::chrono::steady_clock::now();
        Velora::SaveController::Save(false);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        Velora::SaveController::WaitForWrites();
    }
    state.counters["objects"] = OBJECTS;
}
// Timed by hand around the call alone: pausing the timer costs more than a small save.
BENCHMARK(BM_SaveMainThreadShare)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A whole save of 100 objects until it is on disk: the main thread's share, the archive encoding and the
// atomic replacement of the file (written, flushed to disk, renamed).
void BM_SaveFullWrite(benchmark::State& state) {
    SaveScene scene;
    int iteration = 0;
    for (auto _ : state) {
        scene.Change(++iteration);
        Velora::SaveController::Save(false);
        Velora::SaveController::WaitForWrites();
    }
    state.counters["objects"] = OBJECTS;
}
BENCHMARK(BM_SaveFullWrite)->Unit(benchmark::kMicrosecond);

// The writer's encoding alone: the flushed record of 100 objects as archive bytes.
void BM_SaveEncode(benchmark::State& state) {
    SaveScene scene;
    const Velora::GlobalSave snapshot = Velora::SaveController::GetGlobalSave();
    size_t bytes = 0;
    for (auto _ : state) {
        Engine::ArchiveWriter writer;
        const Engine::ArchiveId root = snapshot.WriteTo(writer);
        bytes = writer.Finish(root).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveEncode)->Unit(benchmark::kMicrosecond);

} // namespace
