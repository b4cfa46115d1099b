#pragma once

#include <filesystem>

/// A fresh temporary folder used as the game's data directory (saves, preferences) for as long as it
/// lives, so that the tools never read or change a player's own files and always play with a new
/// player's boat. The directory in use before is put back when it goes.
class ScratchDataFolder {
public:
    ScratchDataFolder();
    ~ScratchDataFolder();
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    std::filesystem::path previous;
};
