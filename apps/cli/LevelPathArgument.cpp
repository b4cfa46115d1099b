/*
 * Turns a level argument into the path of an existing file. Resolve tries it as given first, and
 * only then, for a bare name, looks in the content's levels folder, so a file in the working
 * directory hides a shipped one of the same name.
 */
#include "apps/cli/LevelPathArgument.h"

#include "content/ContentDirectory.h"

#include <string>
#include <system_error>

Engine::Result<std::filesystem::path> LevelPathArgument::Resolve(std::string_view argument,
                                                                 const std::filesystem::path& contentDir) {
    const std::filesystem::path given(argument);
    std::error_code error;
    if (std::filesystem::is_regular_file(given, error))
        return Engine::Result<std::filesystem::path>::Success(given);
    // A bare name is looked up among the shipped levels; anything with a folder in it must exist as given.
    if (given.has_filename() && given.filename() == given) {
        using Velora::Tidewatch::Content::ContentDirectory;
        // The content is opened only when the first check found nothing. If that fails, the
        // argument is reported as an unknown level like any other miss.
        Engine::Result<std::filesystem::path> folder = ContentDirectory::Open(contentDir);
        if (folder) {
            const std::filesystem::path shipped = folder.Value() / "levels" / given;
            if (std::filesystem::is_regular_file(shipped, error))
                return Engine::Result<std::filesystem::path>::Success(shipped);
        }
    }
    return Engine::Result<std::filesystem::path>::Failure("unknown level \"" + std::string(argument) +
                                                          "\": no such level file");
}
