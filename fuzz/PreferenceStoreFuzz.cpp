// The preference file: whatever it holds, the store opens (moving a damaged file aside); the file it then
// saves opens again to the same entries, so saving once more writes the same text.
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PreferenceStore.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
using Engine::PreferenceStore;

// In memory where the machine has it (every run writes the file twice), and gone when the run ends.
struct Scratch {
    Scratch() {
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        path = base / ("tidewatch-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

const std::filesystem::path& Folder() {
    static const Scratch scratch;
    return scratch.path;
}

std::string Saved(const std::filesystem::path& file) {
    const Engine::Result<void> saved = PreferenceStore::Save();
    FuzzSupport::Check(saved.Ok(), "the store saves: " + saved.Error());
    Engine::Result<std::string> text = Engine::AtomicFile::ReadFile(file);
    FuzzSupport::Check(text.Ok(), "the saved file reads: " + text.Error());
    return std::move(text).Value();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Folder() / PreferenceStore::FILE_NAME;
    std::filesystem::path damaged = file;
    damaged += PreferenceStore::DAMAGED_SUFFIX;
    std::filesystem::remove(damaged);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        FuzzSupport::Check(static_cast<bool>(out.flush()), "the input file is written");
    }

    PreferenceStore::Open(file);
    const std::string first = Saved(file);
    std::filesystem::remove(damaged);
    PreferenceStore::Open(file);
    FuzzSupport::Check(!std::filesystem::exists(damaged), "a saved file opens without damage:\n" + first);
    const std::string second = Saved(file);
    FuzzSupport::Check(first == second, "a saved file opens to the same entries:\n" + first + "\n" + second);
    PreferenceStore::Close();
    return 0;
}
