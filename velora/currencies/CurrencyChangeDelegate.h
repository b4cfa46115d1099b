#pragma once

#include <cstdint>
#include <functional>

namespace Velora {

class Currency;

/// Told about a change of a balance: the currency and the difference (0 when the balance was set).
using CurrencyChangeDelegate = std::function<void(Currency& currency, int32_t difference)>;

} // namespace Velora
