#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine {

/// The byte layout of an object-graph archive, shared by ArchiveWriter and ArchiveReader.
///
/// Header (16 bytes, little-endian): the magic "TWAR", the format version (u16), a reserved u16 (0), the
/// payload size (u32) and the CRC-32 of the payload (u32). The payload: the name table (a count, then
/// each name as a length and its bytes), the object count, each object (its type name's index, its
/// member count, then per member the name's index, a kind byte and the value), and the root's id.
/// Counts, lengths, indices and ids are unsigned LEB128 varints of at most five bytes; Int32, Int64,
/// Float and Double values are fixed-width little-endian; a Bool is one byte, 0 or 1; Ref is an id
/// (0 for none); RefArray a count and ids. Objects are numbered from 1 in the order they appear.
struct ArchiveFormat {
    /// The first four bytes of every archive.
    static constexpr std::array<std::uint8_t, 4> MAGIC{'T', 'W', 'A', 'R'};
    /// The format version this build writes and reads.
    static constexpr std::uint16_t VERSION = 1;
    /// The length of the header, then where its fields are.
    static constexpr std::size_t HEADER_SIZE = 16;
    static constexpr std::size_t VERSION_OFFSET = 4;
    static constexpr std::size_t PAYLOAD_SIZE_OFFSET = 8;
    static constexpr std::size_t CHECKSUM_OFFSET = 12;
    /// The longest varint (32 bits).
    static constexpr std::size_t MAX_VARINT_BYTES = 5;
};

} // namespace Engine
