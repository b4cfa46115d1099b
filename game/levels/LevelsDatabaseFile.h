#pragma once

#include "engine/storage/Result.h"
#include "game/levels/LevelsDatabase.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Velora::Tidewatch {

class TemplateRegistry;

/// The levels database file: the play order of the level files beside it, and the template name bound
/// to each item kind (content/levels/README.md).
class LevelsDatabaseFile {
public:
    /// Reads the database file and the level files it lists. A level file that fails is logged and left
    /// out; the database fails when no level is left. Template names are resolved through templates when
    /// given; a name it does not hold is logged and leaves the entry without a builder.
    static Engine::Result<LevelsDatabase> Read(const std::filesystem::path& path,
                                               const TemplateRegistry* templates = nullptr);
    /// Reads a database document; source names it in messages and the level files are read from
    /// levelsFolder.
    static Engine::Result<LevelsDatabase> Parse(std::string_view text, std::string_view source,
                                                const std::filesystem::path& levelsFolder,
                                                const TemplateRegistry* templates = nullptr);
    /// Only the database's play order: the level file names of levelsList, as written, without reading
    /// the levels (the tools number levels by it, a broken level included).
    static Engine::Result<std::vector<std::string>> ReadPlayOrder(const std::filesystem::path& path);
};

} // namespace Velora::Tidewatch
