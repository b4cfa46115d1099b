#pragma once

#include "engine/storage/Result.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// Whole-file reads and crash-safe whole-file replacement. A replacement writes a temporary file beside
/// the target, flushes it to disk, renames it over the target and flushes the directory, so the target
/// always holds either its old or its new contents, never a mix.
class AtomicFile {
public:
    /// The steps of a replacement, in order. Tests make a step fail through InjectFault.
    enum class Step { None, CreateTemporary, Write, Sync, Close, Rename, SyncDirectory };
    /// Why ReadFile failed.
    enum class ReadFault { None, Missing, NotRegularFile, TooLarge, Unreadable };

    /// The largest file ReadFile reads unless told otherwise.
    static constexpr std::size_t MAX_READ_BYTES = std::size_t{64} << 20;
    /// What a temporary file's name adds to its target's name (the rest makes it unique).
    static constexpr const char* TEMPORARY_MARK = ".tmp-";

    /// Replaces target's contents with bytes. On failure before the rename the target is untouched and
    /// the temporary file is removed; a failure of the final directory flush leaves the new contents in
    /// place but reports that they may not survive a power loss.
    static Result<void> WriteFile(const std::filesystem::path& target, std::string_view bytes);
    /// The same for binary contents.
    static Result<void> WriteFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

    /// The whole contents of a regular file of at most maxBytes. Anything else (a directory, a FIFO, a
    /// device, a socket) is refused without a blocking open, so it can never hang the caller. When
    /// given, fault tells why a read failed.
    static Result<std::string> ReadFile(const std::filesystem::path& path,
                                        std::size_t maxBytes = MAX_READ_BYTES, ReadFault* fault = nullptr);

    /// Removes the temporary files that replacements of target left behind when their process died
    /// mid-write; those of replacements under way in this process stay. Gives how many went.
    static std::size_t RemoveStaleTemporaries(const std::filesystem::path& target);

    /// Told, on the thread that wrote, of each replacement once its new contents are in place; the web
    /// build copies the data folder to the browser's storage then. Null (the default) for nobody.
    using ReplacedListener = void (*)(const std::filesystem::path& target);
    static void SetReplacedListener(ReplacedListener listener);

    /// Fault-injection seam for tests: the next replacement fails at this step as if its system call had
    /// failed (a failed Write stops after writing half of the bytes). Step::None clears it.
    static void InjectFault(Step step);
};

} // namespace Engine
