/*
 * Works out the folder for persistent data and creates it on request. An override shared by the
 * whole process and guarded by one mutex wins over the default, which is derived afresh from the
 * environment on each call. Looking the path up creates nothing; only Ensure makes folders, and it
 * reports a failed creation through Result.
 */
#include "engine/storage/DataDirectory.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace Engine {

namespace {
// Read from the save writer's thread as well as the main thread.
std::mutex overrideMutex;
std::optional<std::filesystem::path> overridePath;

std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] == '\0')
        return std::nullopt;
    std::filesystem::path path(value);
    // Relative values are invalid for XDG variables and would move with the current directory.
    if (!path.is_absolute())
        return std::nullopt;
    return path;
}

std::optional<std::filesystem::path> HomeFromPasswordDatabase() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit; 16384 bytes serve then.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384u);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry yields 0 with found left null, so both are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr || found->pw_dir[0] != '/')
        return std::nullopt;
    // pw_dir points into buffer, so the path has to be copied out before this function returns.
    return std::filesystem::path(found->pw_dir);
}
} // namespace

std::filesystem::path DataDirectory::DefaultPath() {
    std::filesystem::path base;
    if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) {
        base = *xdg;
    } else {
        auto home = AbsoluteFromEnvironment("HOME");
        if (!home)
            home = HomeFromPasswordDatabase();
        std::error_code ignored;
        // The error_code overload keeps an unreadable current directory from throwing; base is
        // then empty.
        base = home ? *home / ".local" / "share" : std::filesystem::current_path(ignored);
    }
    return base / ORGANIZATION / APPLICATION;
}

std::filesystem::path DataDirectory::Path() {
    {
        // Held only for the copy; DefaultPath does not use overridePath and runs unlocked.
        std::lock_guard lock(overrideMutex);
        if (overridePath)
            return *overridePath;
    }
    return DefaultPath();
}

Result<std::filesystem::path> DataDirectory::Ensure() {
    std::filesystem::path path = Path();
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        return Result<std::filesystem::path>::Failure("could not create the data directory " + path.string() +
                                                      ": " + error.message());
    if (!std::filesystem::is_directory(path, error))
        return Result<std::filesystem::path>::Failure("the data directory " + path.string() +
                                                      " is not a directory");
    return Result<std::filesystem::path>::Success(std::move(path));
}

void DataDirectory::SetOverride(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(directory, error);
    std::lock_guard lock(overrideMutex);
    // When the path cannot be made absolute, it is kept as given.
    overridePath = error ? directory : absolute;
}

void DataDirectory::ClearOverride() {
    std::lock_guard lock(overrideMutex);
    overridePath.reset();
}

} // namespace Engine
