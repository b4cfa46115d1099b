/*
 * Points the engine's data directory at an empty temporary folder on construction; on destruction
 * closes the preference store, puts the previous directory back and deletes the folder.
 */
#include "apps/cli/ScratchDataFolder.h"

#include "engine/storage/DataDirectory.h"
#include "engine/storage/PreferenceStore.h"

#include <atomic>
#include <string>
#include <system_error>
#include <unistd.h>

ScratchDataFolder::ScratchDataFolder() : previous(Engine::DataDirectory::Path()) {
    // The process id keeps processes running side by side apart, the counter keeps several folders
    // of one process apart.
    static std::atomic<unsigned> counter{0};
    path = std::filesystem::temp_directory_path() /
           ("tidewatch-cli-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    // A folder left by a killed process of the same id holds a stale save.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    std::filesystem::create_directories(path, ignored);
    Engine::DataDirectory::SetOverride(path);
}

ScratchDataFolder::~ScratchDataFolder() {
    Engine::PreferenceStore::Close();
    Engine::DataDirectory::SetOverride(previous);
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
