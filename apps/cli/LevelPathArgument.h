#pragma once

#include "engine/storage/Result.h"

#include <filesystem>
#include <string_view>

/// The level a command is given: a level file's path, or the name of a file in the content's levels
/// folder ("level03.json").
struct LevelPathArgument {
    /// The file the argument names; fails with a message when it names no readable file.
    static Engine::Result<std::filesystem::path> Resolve(std::string_view argument,
                                                         const std::filesystem::path& contentDir);
};
