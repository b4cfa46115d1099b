/*
 * Finds levels for the tools from a levels folder and its play order. OpenContent opens the
 * content folder and passes its levels folder to Open, which reads the play order; Find then turns
 * what the user typed into a loaded level. LevelsFolder only works out a path and does not read
 * the database. A missing folder, an unreadable database or an unknown level comes back as a
 * failed result with a message.
 */
#include "apps/cli/LevelCatalog.h"

#include "content/ContentDirectory.h"
#include "game/levels/LevelFile.h"
#include "game/levels/LevelsDatabaseFile.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <system_error>

namespace {
using Velora::Tidewatch::Content::ContentDirectory;
using Found = Engine::Result<CatalogLevel>;
} // namespace

// The argument wins over the environment variable, which is read only when the argument is empty.
// A variable set to nothing leaves asked empty, the same as one that is not set.
Engine::Result<std::filesystem::path> LevelCatalog::LevelsFolder(const std::filesystem::path& contentDir) {
    std::filesystem::path asked = contentDir;
    if (asked.empty())
        if (const char* variable = std::getenv(ContentDirectory::ENVIRONMENT_VARIABLE); variable != nullptr)
            asked = variable;
    Engine::Result<std::filesystem::path> content =
        ContentDirectory::Find(asked, ContentDirectory::ExecutableFolder(), ContentDirectory::SourceFolder());
    if (!content)
        return content;
    // Made absolute so that the path still holds if the working directory changes later.
    return Engine::Result<std::filesystem::path>::Success(std::filesystem::absolute(content.Value()) /
                                                          "levels");
}

Engine::Result<LevelCatalog> LevelCatalog::OpenContent(const std::filesystem::path& contentDir) {
    const Engine::Result<std::filesystem::path> content = ContentDirectory::Open(contentDir);
    if (!content)
        return Engine::Result<LevelCatalog>::Failure(content.Error());
    return Open(content.Value() / "levels");
}

Engine::Result<LevelCatalog> LevelCatalog::Open(const std::filesystem::path& levelsFolder) {
    // With an error code the check answers false when the lookup fails, where the other overload
    // would throw.
    std::error_code error;
    if (!std::filesystem::is_directory(levelsFolder, error))
        return Engine::Result<LevelCatalog>::Failure("\"" + levelsFolder.string() + "\" is not a folder");
    Engine::Result<std::vector<std::string>> order =
        Velora::Tidewatch::LevelsDatabaseFile::ReadPlayOrder(levelsFolder / DATABASE_FILE);
    if (!order)
        return Engine::Result<LevelCatalog>::Failure(order.Error());
    LevelCatalog catalog;
    catalog.folder = levelsFolder;
    catalog.playOrder = std::move(order).Value();
    return Engine::Result<LevelCatalog>::Success(std::move(catalog));
}

// Tries the text as a number, then as a path if it has a '/', then as a file name in this folder.
// A file whose name is all digits therefore needs a path.
Engine::Result<CatalogLevel> LevelCatalog::Find(std::string_view wanted) const {
    CatalogLevel found;
    int number = 0;
    // The number must use up the whole text: "7" is a number, while "7.json" stops at the dot and
    // is taken as a name. A number too large for int reports an error here and is taken as a name
    // too.
    const auto [end, problem] = std::from_chars(wanted.data(), wanted.data() + wanted.size(), number);
    if (!wanted.empty() && problem == std::errc() && end == wanted.data() + wanted.size()) {
        if (number < 1 || number > static_cast<int>(playOrder.size()))
            return Found::Failure("there is no level " + std::string(wanted) + ": the database lists " +
                                  std::to_string(playOrder.size()) + " levels");
        // Numbers start at 1, so "3" reads index 2. The name check below passes the length 3
        // explicitly because its character set ends in a null character, which would otherwise be
        // dropped.
        found.name = playOrder[static_cast<size_t>(number - 1)];
        // As the game reads the database: a listed level is a file of this folder, never a path.
        if (found.name.empty() || found.name == "." || found.name == ".." ||
            found.name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
            return Found::Failure("level " + std::string(wanted) + " is listed as '" + found.name +
                                  "', which is not a file name in " + folder.string());
        found.file = folder / found.name;
        found.number = number;
    } else if (wanted.find('/') != std::string_view::npos) {
        // Kept as typed, so a relative path starts from the working directory, not from the levels
        // folder.
        found.file = std::string(wanted);
        found.name = found.file.filename().string();
    } else {
        found.name = std::string(wanted);
        found.file = folder / found.name;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(found.file, error))
        return Found::Failure("no level file \"" + found.file.string() + "\"");
    // A level given by name or path still gets its number if it lies directly in this folder.
    // Comparing the folders on disk lets different spellings of the same folder match, while a
    // file of a listed name elsewhere keeps 0.
    if (found.number == 0 && std::filesystem::equivalent(found.file.parent_path(), folder, error)) {
        const auto listed = std::find(playOrder.begin(), playOrder.end(), found.name);
        if (listed != playOrder.end())
            found.number = static_cast<int>(listed - playOrder.begin()) + 1;
    }
    // Read only after the file is known to exist, so a mistyped name is reported as a missing
    // level file.
    Engine::Result<Velora::Tidewatch::Level> level = Velora::Tidewatch::LevelFile::Read(found.file);
    if (!level)
        return Found::Failure(level.Error());
    found.level = std::move(level).Value();
    return Found::Success(std::move(found));
}

// The proof has the level's own file name in the subfolder: level07.json gives
// solutions/level07.json. Only the path is built; nothing checks that the file exists.
std::filesystem::path LevelCatalog::ProofPath(const std::string& levelName) const {
    return folder / SOLUTIONS_FOLDER / levelName;
}
