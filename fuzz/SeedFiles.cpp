// Makes the seeds that only a running game can: plays the first level headless with its winning stroke,
// saves, and copies the save file and the preference file into <folder>/save_archive and
// <folder>/preference_store.
#include "engine/storage/PreferenceStore.h"
#include "tests/support/GameWorld.h"
#include "velora/save/SaveController.h"

#include <filesystem>
#include <iostream>

namespace {
using TestSupport::GameWorld;

bool CopyInto(const std::filesystem::path& file, const std::filesystem::path& folder, const char* name) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error)
        std::filesystem::copy_file(file, folder / name, std::filesystem::copy_options::overwrite_existing,
                                   error);
    if (error)
        std::cerr << "fuzz_seeds: could not copy " << file << " into " << folder << ": " << error.message()
                  << "\n";
    return !error;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds <folder>\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    GameWorld world;
    world.Play(0);
    world.Stroke({GameWorld::Sea(0, -7), GameWorld::Sea(0, 3.5f)});
    world.SailUntilDecided(12.0f);
    world.Seconds(1.0f);
    Velora::SaveController::Save(true);
    Velora::SaveController::WaitForWrites();
    if (!Engine::PreferenceStore::Save())
        return 1;
    const std::filesystem::path data = world.dataDirectory->Path();
    const bool copied =
        CopyInto(data / Velora::SaveController::SAVE_FILE_NAME, out / "save_archive", "won-level-1") &&
        CopyInto(data / Engine::PreferenceStore::FILE_NAME, out / "preference_store", "won-level-1.json");
    return copied ? 0 : 1;
}
