#pragma once

#include "engine/storage/ArchiveDocument.h"
#include "engine/storage/ArchiveReader.h"
#include "engine/storage/ArchiveWriter.h"
#include "engine/storage/Result.h"

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velora {

/// A record the serializer can store: written into an archive as its root, read back from one.
template <class T>
concept ArchivedRecord = std::default_initializable<T> &&
    requires(const T& record, Engine::ArchiveWriter& writer, const Engine::ArchiveDocument& document) {
    { record.WriteTo(writer) } -> std::same_as<Engine::ArchiveId>;
    { T::ReadFrom(document) } -> std::same_as<Engine::Result<T>>;
};

/// Files in the persistent data directory ("PDP" operations take names relative to it), holding one
/// record each as a binary object-graph archive. Safe to use from the save writer's thread.
class Serializer {
public:
    /// How a record is encoded; only the binary archive is supported.
    enum class SerializeType : int32_t { Binary = 0, Xml = 1, Json = 2 };

    /// Added, with a dot and a number, to the name of an unreadable file when it is moved aside; the
    /// newest few such copies are kept.
    static constexpr const char* DAMAGED_SUFFIX = ".damaged";

    /// Takes the platform's persistent data directory (creating it when missing).
    static void Initialise();
    /// The persistent data directory followed by "/"; initialised on first use at the latest.
    static std::string PersistentDataPath();

    /// Writes the record to the file, replacing the old file atomically: a write that fails on the way
    /// leaves the previous file as it was. Failures are logged; false then.
    template <ArchivedRecord T>
    static bool SerializeToPDP(const T& objectToSerialize, std::string_view fileName,
                               SerializeType serializationType) {
        if (!IsSupported(serializationType))
            return false;
        Engine::ArchiveWriter writer;
        const Engine::ArchiveId root = objectToSerialize.WriteTo(writer);
        return WriteBytes(fileName, writer.Finish(root));
    }

    /// Reads the record in the file. A missing file gives a new record (with a warning when asked to); an
    /// unreadable one gives a new record, an error naming the fault, and the file moved aside (its name
    /// plus DAMAGED_SUFFIX and a number) so that the next write does not destroy it. Something that is
    /// not a regular file (a folder, a FIFO, a device) is refused without being opened for blocking
    /// reads and left where it is. Temporary files that killed writes of it left are removed first.
    template <ArchivedRecord T>
    static T DeserializeFromPDP(std::string_view fileName, SerializeType serializationType,
                                bool logIfFileNotExists) {
        bool damaged = false;
        return DeserializeFromPDP<T>(fileName, serializationType, logIfFileNotExists, damaged);
    }
    /// As above; damaged tells whether a file was there that could not be read.
    template <ArchivedRecord T>
    static T DeserializeFromPDP(std::string_view fileName, SerializeType serializationType,
                                bool logIfFileNotExists, bool& damaged) {
        damaged = false;
        if (!IsSupported(serializationType))
            return T();
        const std::optional<std::string> bytes = ReadBytes(fileName, logIfFileNotExists, damaged);
        if (!bytes)
            return T();
        Engine::Result<Engine::ArchiveDocument> document = Engine::ArchiveReader::Read(*bytes);
        if (!document) {
            KeepAside(fileName, document.Error());
            damaged = true;
            return T();
        }
        Engine::Result<T> record = T::ReadFrom(document.Value());
        if (!record) {
            KeepAside(fileName, record.Error());
            damaged = true;
            return T();
        }
        return std::move(record).Value();
    }

    /// True when a file (or anything else) exists at the absolute path.
    static bool FileExistsAtPath(const std::filesystem::path& absolutePath);
    /// Deletes the file; a missing file is no error.
    static void DeleteFileAtPDP(std::string_view fileName);
    /// The absolute path of a file in the persistent data directory.
    static std::filesystem::path PathAtPDP(std::string_view fileName);

private:
    static bool IsSupported(SerializeType serializationType);
    static bool WriteBytes(std::string_view fileName, const std::vector<std::uint8_t>& bytes);
    /// The file's bytes; none when it is missing or cannot be read (the latter kept aside, and damaged
    /// set).
    static std::optional<std::string> ReadBytes(std::string_view fileName, bool logIfFileNotExists,
                                                bool& damaged);
    static void KeepAside(std::string_view fileName, const std::string& fault);
};

} // namespace Velora
