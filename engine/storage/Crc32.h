#pragma once

#include <cstdint>
#include <span>

namespace Engine {

/// CRC-32 (the zlib and PNG polynomial, reflected 0xEDB88320), for detecting damaged files.
class Crc32 {
public:
    /// The checksum of bytes.
    static std::uint32_t Compute(std::span<const std::uint8_t> bytes);
};

} // namespace Engine
