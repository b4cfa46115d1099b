#pragma once

#include <cstdint>

namespace Velora::SkinStore {

/// The kinds of skin the store sells, one tab type each.
enum class SkinTab : int32_t { Boats = 0 };

} // namespace Velora::SkinStore
