#pragma once

#include "engine/storage/Result.h"

#include <filesystem>

namespace Velora::Tidewatch::Content {

/// The folder the game's authored data files (the levels) are read from. An installed game keeps it
/// beside its executable; a developer build reads the source checkout's; the command line or the
/// environment can point anywhere else.
class ContentDirectory {
public:
    /// The environment variable that names the folder when the command line does not.
    static constexpr const char* ENVIRONMENT_VARIABLE = "TIDEWATCH_CONTENT_DIR";
    /// The file a folder must hold to count as the content folder.
    static constexpr const char* LEVELS_DATABASE = "levels/levels.json";

    /// Picks the folder: the override when it is not empty (it must then hold the levels database),
    /// else the first of the installed folder beside executableFolder and sourceFolder that holds it.
    /// The failure names every folder looked in.
    static Engine::Result<std::filesystem::path> Find(const std::filesystem::path& override,
                                                      const std::filesystem::path& executableFolder,
                                                      const std::filesystem::path& sourceFolder);
    /// Finds the folder for this program (the override given, else the environment variable's, this
    /// executable's folder, the source checkout's), checks that its levels database reads, and uses it
    /// from then on.
    static Engine::Result<std::filesystem::path> Open(const std::filesystem::path& override);

    /// The folder in use: the last one opened, else the source checkout's.
    static std::filesystem::path Path();
    /// Where an installed game keeps its content relative to its executable's folder.
    static std::filesystem::path InstalledFolder(const std::filesystem::path& executableFolder);
    /// The folder of the running executable, or empty when the system does not tell.
    static std::filesystem::path ExecutableFolder();
    /// The source checkout's content folder this program was built from.
    static std::filesystem::path SourceFolder();
};

} // namespace Velora::Tidewatch::Content
