/*
 * Times opening a preference file as its number of entries grows. A fixture writes the file once
 * and removes its folder at the end, so the loop covers only opening, one lookup and closing. The
 * store is reached through static calls, so each pass closes it before the next one opens it
 * again.
 */
#include "engine/runtime/Log.h"
#include "engine/storage/JsonWriter.h"
#include "engine/storage/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A preference file of n entries spread over the three kinds, in a folder of its own.
class PreferenceFile {
public:
    // Kinds rotate by index: "key 0" is the int 0, "key 1" the float 0.5 and "key 2" the string
    // "value 2". With n = 256 that makes 86 ints, 85 floats and 85 strings. The process id in the
    // folder name keeps simultaneous runs apart.
    explicit PreferenceFile(std::int64_t n)
        : folder(std::filesystem::temp_directory_path() /
                 ("tidewatch-bench-prefs-" + std::to_string(::getpid()))) {
        // Has to come before the write, because an ofstream does not create missing folders.
        std::filesystem::create_directories(folder);
        Engine::JsonWriter ints, floats, strings;
        for (std::int64_t i = 0; i < n; ++i) {
            const std::string key = "key " + std::to_string(i);
            if (i % 3 == 0)
                ints.AddInt(key, static_cast<std::int32_t>(i));
            else if (i % 3 == 1)
                floats.AddFloat(key, static_cast<float>(i) * 0.5f);
            else
                strings.AddString(key, "value " + std::to_string(i));
        }
        Engine::JsonWriter root;
        root.AddObject("ints", ints);
        root.AddObject("floats", floats);
        root.AddObject("strings", strings);
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // flushed and the file closed before the constructor returns.
        std::ofstream(Path(), std::ios::binary) << root.ToString();
    }
    ~PreferenceFile() {
        std::error_code ignored;
        // The overload taking an error code reports failure through it instead of throwing a
        // filesystem error out of the destructor.
        std::filesystem::remove_all(folder, ignored);
    }
    // A copy would share the folder, and whichever was destroyed first would delete it under the
    // other.
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    std::filesystem::path Path() const { return folder / Engine::PreferenceStore::FILE_NAME; }

private:
    std::filesystem::path folder;
};

// Opening reads and decodes the whole file; the cost should grow with the number of entries, no faster.
void BM_PreferenceStoreOpen(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    const PreferenceFile file(state.range(0));
    for (auto _ : state) {
        Engine::PreferenceStore::Open(file.Path());
        // "key 0" is written for every size used here, so the lookup asks for an entry that the
        // file holds.
        benchmark::DoNotOptimize(Engine::PreferenceStore::HasKey("key 0"));
        Engine::PreferenceStore::Close();
    }
    state.SetComplexityN(state.range(0));
}
// The sizes are 256, 1024, 4096, 16384 and 65536 entries. Complexity fits their times to a
// straight line in the N set above.
BENCHMARK(BM_PreferenceStoreOpen)->RangeMultiplier(4)->Range(1 << 8, 1 << 16)->Complexity(benchmark::oN);

} // namespace
