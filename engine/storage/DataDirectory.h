#pragma once

#include "engine/storage/Result.h"

#include <filesystem>

namespace Engine {

/// The persistent data directory: where the game keeps its save file and preferences. By default the
/// per-user data directory of the platform; the command line and tests can point it elsewhere.
class DataDirectory {
public:
    /// The folder names under the per-user data directory.
    static constexpr const char* ORGANIZATION = "Velora";
    /// The application folder inside the organisation folder.
    static constexpr const char* APPLICATION = "Tidewatch";

    /// The directory in use: the override when one is set, else DefaultPath(). It may not exist yet.
    static std::filesystem::path Path();
    /// Path(), created with its parents when missing.
    static Result<std::filesystem::path> Ensure();
    /// The per-user default: $XDG_DATA_HOME/Velora/Tidewatch, or $HOME/.local/share/Velora/Tidewatch.
    static std::filesystem::path DefaultPath();

    /// Uses this directory from now on (made absolute against the current directory now).
    static void SetOverride(const std::filesystem::path& directory);
    /// Goes back to the per-user default.
    static void ClearOverride();
};

} // namespace Engine
