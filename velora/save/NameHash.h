#pragma once

#include <cstdint>
#include <string_view>

namespace Velora {

/// The 32-bit hash under which a unique name is stored: two running 33-multiply, XOR sums over the name's
/// UTF-16 code units, alternating between even and odd units. Stable across runs and platforms, since it
/// keys the save file.
class NameHash {
public:
    /// The hash of a UTF-8 name; invalid sequences count as U+FFFD, and a code unit 0 ends the name.
    static int32_t Of(std::string_view name);
};

} // namespace Velora
