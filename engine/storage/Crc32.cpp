/*
 * Computes a CRC-32 over a byte span from tables built at compile time, eight bytes per step and
 * then one at a time for the rest, so 20 bytes take two large steps and four small ones.
 */
#include "engine/storage/Crc32.h"

#include <array>

namespace Engine {

namespace {
using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

// Table k advances the checksum over a byte followed by k zero bytes, so eight bytes are folded in at a
// time ("slicing by 8").
constexpr Tables MakeTables() {
    Tables t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    // Needs a second loop: any entry of table 0 may be looked up here, so that table must be
    // complete.
    for (std::uint32_t i = 0; i < 256; ++i)
        for (std::size_t k = 1; k < 8; ++k)
            t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFFu];
    return t;
}

constexpr Tables TABLES = MakeTables();
} // namespace

std::uint32_t Crc32::Compute(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    const std::uint8_t* p = bytes.data();
    std::size_t n = bytes.size();
    for (; n >= 8; n -= 8, p += 8) {
        const std::uint32_t low =
            crc ^ (static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
        // The first byte has seven after it and so uses table 7, the last uses table 0.
        crc = TABLES[7][low & 0xFFu] ^ TABLES[6][(low >> 8) & 0xFFu] ^ TABLES[5][(low >> 16) & 0xFFu] ^
              TABLES[4][low >> 24] ^ TABLES[3][p[4]] ^ TABLES[2][p[5]] ^ TABLES[1][p[6]] ^ TABLES[0][p[7]];
    }
    for (; n > 0; --n, ++p)
        crc = TABLES[0][(crc ^ *p) & 0xFFu] ^ (crc >> 8);
    // Empty input gives 0, as both inversions cancel.
    return crc ^ 0xFFFFFFFFu;
}

} // namespace Engine
