#pragma once

#include "engine/storage/ArchiveDocument.h"
#include "engine/storage/Result.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Engine {

/// Reads an archive written by ArchiveWriter. Damaged or foreign input fails with a message, never a
/// crash: every length and count is checked against the bytes that remain, the checksum must match,
/// and every reference must name an object of the archive.
class ArchiveReader {
public:
    /// The document the bytes hold, or why they hold none.
    static Result<ArchiveDocument> Read(std::span<const std::uint8_t> bytes);
    /// The same for bytes held in a string (a file's contents).
    static Result<ArchiveDocument> Read(std::string_view bytes);
};

} // namespace Engine
