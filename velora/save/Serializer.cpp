/*
 * Builds paths in the persistent data directory and moves bytes between files there and memory,
 * while the header's templates do the encoding and decoding. A write passes IsSupported and then
 * WriteBytes; a read passes IsSupported, ReadBytes and then the decoding. ReadBytes, or the
 * decoding after it, hands a damaged file to KeepAside. The cached directory string is the one
 * piece of shared state, and pathMutex guards it.
 */
#include "velora/save/Serializer.h"

#include "engine/runtime/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DamagedCopy.h"
#include "engine/storage/DataDirectory.h"

#include <mutex>
#include <system_error>

namespace Velora {

namespace {
// Set on the main thread, read by the save writer's thread as well.
std::mutex pathMutex;
// Empty until Initialise has run; afterwards it ends in "/" so that a file name can be appended
// directly.
std::string persistentDataPath;

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}
} // namespace

// A directory that could not be ensured is only logged: the path is stored all the same, and later
// file operations report their own failures.
void Serializer::Initialise() {
    Engine::Result<std::filesystem::path> directory = Engine::DataDirectory::Ensure();
    if (!directory)
        Engine::Log::Error(directory.Error());
    std::lock_guard lock(pathMutex);
    persistentDataPath = Engine::DataDirectory::Path().string() + "/";
}

// The inner block releases the lock before Initialise takes it again, because std::mutex is not
// recursive. Two threads may both find the path empty and both initialise; the second simply
// stores it again. The result is a copy made under the lock.
std::string Serializer::PersistentDataPath() {
    {
        std::lock_guard lock(pathMutex);
        if (!persistentDataPath.empty())
            return persistentDataPath;
    }
    Initialise();
    std::lock_guard lock(pathMutex);
    return persistentDataPath;
}

std::filesystem::path Serializer::PathAtPDP(std::string_view fileName) {
    return std::filesystem::path(PersistentDataPath() + std::string(fileName));
}

bool Serializer::FileExistsAtPath(const std::filesystem::path& absolutePath) {
    // The error_code overload does not throw; a failed query counts as "does not exist".
    std::error_code error;
    return std::filesystem::exists(absolutePath, error);
}

void Serializer::DeleteFileAtPDP(std::string_view fileName) {
    const std::filesystem::path path = PathAtPDP(fileName);
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error)
        Engine::Log::Error("File at path : " + Quoted(path) + " could not be deleted: " + error.message());
}

bool Serializer::IsSupported(SerializeType serializationType) {
    if (serializationType == SerializeType::Binary)
        return true;
    Engine::Log::Error("Serializer: only the binary type is supported.");
    return false;
}

bool Serializer::WriteBytes(std::string_view fileName, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path path = PathAtPDP(fileName);
    // A name may contain a subfolder, as in "slots/a.sav". The error is ignored because the write
    // below reports whether the file could be written.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    Engine::Result<void> written = Engine::AtomicFile::WriteFile(path, bytes);
    if (!written) {
        Engine::Log::Error("File at path : " + Quoted(path) + " could not be written: " + written.Error());
        return false;
    }
    return true;
}

std::optional<std::string> Serializer::ReadBytes(std::string_view fileName, bool logIfFileNotExists,
                                                 bool& damaged) {
    const std::filesystem::path path = PathAtPDP(fileName);
    (void)Engine::AtomicFile::RemoveStaleTemporaries(path);
    std::error_code error;
    // A link to nothing is not a missing file: it is reported below and kept like a damaged one.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        if (logIfFileNotExists)
            Engine::Log::Warning("File at path : " + Quoted(path) + " does not exist.");
        return std::nullopt;
    }
    Engine::AtomicFile::ReadFault fault = Engine::AtomicFile::ReadFault::None;
    Engine::Result<std::string> bytes =
        Engine::AtomicFile::ReadFile(path, Engine::AtomicFile::MAX_READ_BYTES, &fault);
    // Tested before the general failure, so that a folder or device is not moved aside and damaged
    // stays false.
    if (fault == Engine::AtomicFile::ReadFault::NotRegularFile) {
        // Not a save that went bad, so nothing to keep: left alone, and replaced by the next save if it can
        // be.
        Engine::Log::Error("File at path : " + Quoted(path) + " could not be read: " + bytes.Error() +
                           "; it was left in place.");
        return std::nullopt;
    }
    if (!bytes) {
        KeepAside(fileName, bytes.Error());
        damaged = true;
        return std::nullopt;
    }
    return std::move(bytes).Value();
}

// Also called by DeserializeFromPDP when the bytes were read but did not decode. A failed move is
// only logged, since the caller returns a new record and sets damaged either way.
void Serializer::KeepAside(std::string_view fileName, const std::string& fault) {
    const std::filesystem::path path = PathAtPDP(fileName);
    Engine::Log::Error("File at path : " + Quoted(path) + " could not be read: " + fault);
    Engine::Result<std::filesystem::path> aside = Engine::DamagedCopy::KeepAside(path, DAMAGED_SUFFIX);
    if (!aside)
        Engine::Log::Error("File at path : " + Quoted(path) + " could not be kept aside: " + aside.Error() +
                           "; the next save replaces it.");
    else
        Engine::Log::Warning("File at path : " + Quoted(path) + " was kept aside as " +
                             Quoted(aside.Value()) + ".");
}

} // namespace Velora
