/*
 * Decides which folder the levels are read from and keeps that choice for the rest of the process.
 * Open gathers the candidates and Find picks the first that holds the database file; Open then
 * reads that file and only on success stores the folder, which Path hands out. A failed Open
 * leaves the earlier choice in place. Open should run before anything asks for Path, which
 * otherwise answers with the source folder.
 */
#include "content/ContentDirectory.h"

#include "game/levels/LevelsDatabaseFile.h"

#include <cstdlib>
#include <system_error>

namespace Velora::Tidewatch::Content {

namespace {
// A static inside a function is created on first use, so the folder can be asked for even while
// other statics are being set up.
std::filesystem::path& InUse() {
    static std::filesystem::path folder;
    return folder;
}

// An empty folder is refused first, because joining it would give a path relative to the working
// directory. The error argument turns a file system failure into false instead of an exception.
bool HoldsLevels(const std::filesystem::path& folder) {
    std::error_code error;
    return !folder.empty() &&
           std::filesystem::is_regular_file(folder / ContentDirectory::LEVELS_DATABASE, error);
}
} // namespace

Engine::Result<std::filesystem::path> ContentDirectory::Find(const std::filesystem::path& override,
                                                             const std::filesystem::path& executableFolder,
                                                             const std::filesystem::path& sourceFolder) {
    using Found = Engine::Result<std::filesystem::path>;
    // A folder asked for by name is the only one tried: falling back would play other levels unnoticed.
    if (!override.empty()) {
        if (HoldsLevels(override))
            return Found::Success(override);
        return Found::Failure("the content folder \"" + override.string() + "\" has no " + LEVELS_DATABASE);
    }
    std::string tried;
    // Installed content wins over the source checkout. An unknown executable folder stays empty
    // and is skipped, rather than becoming a relative path.
    for (const std::filesystem::path& folder :
         {executableFolder.empty() ? std::filesystem::path() : InstalledFolder(executableFolder),
          sourceFolder}) {
        if (folder.empty())
            continue;
        if (HoldsLevels(folder))
            return Found::Success(folder);
        tried += (tried.empty() ? "\"" : ", \"") + folder.string() + "\"";
    }
    return Found::Failure("no content folder with " + std::string(LEVELS_DATABASE) +
                          " was found (looked in " + (tried.empty() ? std::string("no folder") : tried) +
                          "); name one with --content-dir or " + ENVIRONMENT_VARIABLE);
}

Engine::Result<std::filesystem::path> ContentDirectory::Open(const std::filesystem::path& override) {
    std::filesystem::path asked = override;
    // The environment is consulted only without an override; a variable set to nothing leaves the
    // normal search in force.
    if (asked.empty())
        if (const char* variable = std::getenv(ENVIRONMENT_VARIABLE); variable != nullptr)
            asked = variable;
    Engine::Result<std::filesystem::path> found = Find(asked, ExecutableFolder(), SourceFolder());
    if (!found)
        return found;
    // Made absolute so that a later change of working directory cannot redirect it.
    const std::filesystem::path folder = std::filesystem::absolute(found.Value());
    // Read once now so a broken folder stops the game before it opens on an empty sea.
    if (Engine::Result<LevelsDatabase> levels = LevelsDatabaseFile::Read(folder / LEVELS_DATABASE); !levels)
        return Engine::Result<std::filesystem::path>::Failure("the levels in \"" + folder.string() +
                                                              "\" cannot be read: " + levels.Error());
    InUse() = folder;
    return Engine::Result<std::filesystem::path>::Success(folder);
}

std::filesystem::path ContentDirectory::Path() {
    return InUse().empty() ? SourceFolder() : InUse();
}

std::filesystem::path ContentDirectory::InstalledFolder(const std::filesystem::path& executableFolder) {
    // Folds ".." by text alone, without touching the disk: /a/b/../c becomes /a/c.
    return (executableFolder / TIDEWATCH_INSTALLED_CONTENT).lexically_normal();
}

std::filesystem::path ContentDirectory::ExecutableFolder() {
    std::error_code error;
    // Linux keeps a link to the running program here. Where it cannot be read the result is empty,
    // which Find passes over.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

std::filesystem::path ContentDirectory::SourceFolder() {
    return TIDEWATCH_CONTENT_DIR;
}

} // namespace Velora::Tidewatch::Content
