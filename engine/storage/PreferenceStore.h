#pragma once

#include "engine/storage/Result.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The typed key-value preference store: int, float and string entries kept in one file in the data
/// directory. The file is read when the store opens (on first use at the latest), written atomically by
/// Save(), and written once more when the runtime shuts down if something changed since. Safe from any
/// thread.
class PreferenceStore {
public:
    /// The kind of value an entry holds; None for a missing key.
    enum class Type { None, Int, Float, String };

    /// The store's file name inside the data directory.
    static constexpr const char* FILE_NAME = "prefs.json";
    /// Added, with a dot and a number, to the name of a damaged store file when it is moved aside; the
    /// newest few such copies are kept.
    static constexpr const char* DAMAGED_SUFFIX = ".damaged";
    /// A store file larger than this is refused as damaged.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{4} << 20;
    /// The log prefix of the store's messages.
    static constexpr const char* LOG_PREFIX = "[Preferences]: ";

    /// Opens the store kept in the data directory.
    static void Open();
    /// Opens the store kept in file, closing the open one first. A missing file gives an empty store; a
    /// damaged, unreadable or too large one gives an empty store, a warning, and the file moved aside
    /// (its name plus DAMAGED_SUFFIX and a number) so it is never lost. Something that is not a regular
    /// file (a folder, a FIFO, a device) is refused without a blocking open and left in place.
    /// Temporary files that killed saves of it left are removed.
    static void Open(const std::filesystem::path& file);
    /// Writes pending changes and forgets the store; the next use opens it again.
    static void Close();
    /// True while a store is open.
    static bool IsOpen();
    /// The file of the open store (opening the default one when none is).
    static std::filesystem::path FilePath();

    /// The entry's value, or defaultValue when the key is missing or holds another type.
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    /// The float entry, or defaultValue.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    /// The string entry, or defaultValue.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    /// Sets the entry, replacing any value of another type under the same key.
    static void SetInt(std::string_view key, std::int32_t value);
    /// Sets a float entry.
    static void SetFloat(std::string_view key, float value);
    /// Sets a string entry.
    static void SetString(std::string_view key, std::string_view value);

    /// The type of the entry, so callers can tell a wrong-type read from a missing key.
    static Type TypeOf(std::string_view key);
    /// True when the key has an entry of any type.
    static bool HasKey(std::string_view key);
    /// Removes the key's entry (the file changes at the next save).
    static void DeleteKey(std::string_view key);
    /// Removes every entry (the file changes at the next save).
    static void DeleteAll();

    /// Writes every entry to the file now, replacing it atomically; failures are logged as well.
    static Result<void> Save();
};

} // namespace Engine
