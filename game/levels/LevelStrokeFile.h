#pragma once

#include "engine/storage/Result.h"
#include "game/levels/LevelStroke.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Velora::Tidewatch {

/// The stroke file: {"level": "level07.json", "points": [[x, z], ...]}, world points on the sea
/// (content/levels/README.md).
class LevelStrokeFile {
public:
    /// Most points a stroke may hold; a finger drawing for minutes makes fewer.
    static constexpr size_t MAX_POINTS = 10000;

    /// Reads a stroke document; source names it in messages. Bad input (no points, a point that is not
    /// [x, z], a point far outside the play area, unknown fields) fails with a message naming the source
    /// and the field, or the line and column of a syntax error.
    static Engine::Result<LevelStroke> Parse(std::string_view text, std::string_view source);
    /// Reads the stroke file at path.
    static Engine::Result<LevelStroke> Read(const std::filesystem::path& path);
    /// The stroke as a document that Parse reads back to an equal stroke (the points' y is not kept).
    static std::string ToText(const LevelStroke& stroke);
    /// Writes the stroke to path, replacing an old file only once the new text is complete on disk.
    static Engine::Result<void> Write(const LevelStroke& stroke, const std::filesystem::path& path);
};

} // namespace Velora::Tidewatch
