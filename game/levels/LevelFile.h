#pragma once

#include "engine/storage/Result.h"
#include "game/levels/Level.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Velora::Tidewatch {

/// The level file: one JSON document holding every field of a level (content/levels/README.md).
class LevelFile {
public:
    /// Reads a level document; source names it in messages. Bad input, and a level that could not be
    /// played (no swimmer, things far outside the play area, numbers out of their range), fails with a
    /// message naming the source and the field, or the line and column of a syntax error.
    static Engine::Result<Level> Parse(std::string_view text, std::string_view source);
    /// Reads the level file at path.
    static Engine::Result<Level> Read(const std::filesystem::path& path);
    /// The level as a document that Parse reads back to an equal level.
    static std::string ToText(const Level& level);
    /// Writes the level to path, replacing an old file only once the new text is complete on disk.
    /// Gives the number of bytes written.
    static Engine::Result<size_t> Write(const Level& level, const std::filesystem::path& path);
};

} // namespace Velora::Tidewatch
