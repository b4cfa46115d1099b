#pragma once

#include "apps/cli/CatalogLevel.h"
#include "engine/storage/Result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// A levels folder as the tools see it: the level files and the database's play order, by which a level
/// is found from what a user typed.
class LevelCatalog {
public:
    /// The proofs' folder inside a levels folder.
    static constexpr const char* SOLUTIONS_FOLDER = "solutions";
    /// The database's file name inside a levels folder.
    static constexpr const char* DATABASE_FILE = "levels.json";

    /// The levels folder of contentDir, or when it is empty of the content folder the game would use
    /// (TIDEWATCH_CONTENT_DIR, the installed one, the source checkout's).
    static Engine::Result<std::filesystem::path> LevelsFolder(const std::filesystem::path& contentDir);
    /// The catalog of contentDir's levels (or, when it is empty, of the content folder the game would
    /// use), which the game started from now on reads too: the tools that play levels need its
    /// templates. Fails when the folder's database does not read.
    static Engine::Result<LevelCatalog> OpenContent(const std::filesystem::path& contentDir);
    /// Opens a levels folder by its database's play order.
    static Engine::Result<LevelCatalog> Open(const std::filesystem::path& levelsFolder);

    const std::filesystem::path& Folder() const { return folder; }
    /// The level file names in play order, as the database lists them.
    const std::vector<std::string>& PlayOrder() const { return playOrder; }
    /// A level from a number in play order (1 for the first), a file name in the folder, or a path (with
    /// a '/') to a level file anywhere. Fails when there is no such level or its file does not read.
    Engine::Result<CatalogLevel> Find(std::string_view wanted) const;
    /// Where the proof of the level file of this name is kept.
    std::filesystem::path ProofPath(const std::string& levelName) const;

private:
    std::filesystem::path folder;
    std::vector<std::string> playOrder;
};
