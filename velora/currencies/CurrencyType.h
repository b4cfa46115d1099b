#pragma once

#include <cstdint>

namespace Velora {

/// The game's currencies.
enum class CurrencyType : int32_t { Coins = 0 };

} // namespace Velora
