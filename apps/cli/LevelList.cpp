/*
 * Prints one line per level with the counts of what it holds. The content folder is opened first
 * and the levels database is read from it; if either fails, one line goes to err, the result is 2,
 * and out stays empty.
 */
#include "apps/cli/LevelList.h"

#include "content/ContentDirectory.h"
#include "game/levels/LevelsDatabaseFile.h"

int ListLevels(std::ostream& out, std::ostream& err, const std::filesystem::path& contentDir) {
    using Velora::Tidewatch::Content::ContentDirectory;
    Engine::Result<std::filesystem::path> folder = ContentDirectory::Open(contentDir);
    if (!folder) {
        err << "tidewatch-cli: cannot read the content: " << folder.Error() << "\n";
        return 2;
    }
    // The database path is relative to the content folder itself, so no "levels" is added here.
    Engine::Result<Velora::Tidewatch::LevelsDatabase> levels =
        Velora::Tidewatch::LevelsDatabaseFile::Read(folder.Value() / ContentDirectory::LEVELS_DATABASE);
    if (!levels) {
        err << "tidewatch-cli: cannot read the content: " << levels.Error() << "\n";
        return 2;
    }
    out << levels.Value().LevelsAmount() << " levels in " << folder.Value().string() << "\n";
    // Counts from 1 in the order of the list.
    int number = 1;
    for (const Velora::Tidewatch::Level& level : levels.Value().LevelsList())
        out << "level " << number++ << ": " << level.CharactersList().size() << " swimmers, "
            << level.MovingObstaclesList().size() << " moving obstacles, " << level.ItemsList().size()
            << " items\n";
    return 0;
}
