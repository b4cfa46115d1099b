#pragma once

#include "engine/storage/Result.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace Engine {

/// Damaged files moved out of the way under numbered names, so that a fresh file can take their place
/// while the evidence stays: "save" becomes "save.damaged.1", the next damaged one "save.damaged.2", and
/// only the newest KEPT copies stay.
class DamagedCopy {
public:
    /// How many copies of one file are kept; older ones are removed.
    static constexpr std::size_t KEPT = 3;

    /// Renames file to its name plus suffix, a dot and the next free number, then removes the oldest
    /// copies beyond KEPT. Gives the copy's path; on failure the file stays where it was.
    static Result<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                                   std::string_view suffix);
};

} // namespace Engine
