#pragma once

#include <cstdint>
#include <string>

namespace Velora {

/// Short display forms of amounts.
class CurrenciesHelper {
public:
    /// Below 1000 the plain number; above, at most three significant digits and a suffix: 1K, 1.5K,
    /// 12.3K, 123K, 2.5M.
    static std::string Format(int32_t value);
};

} // namespace Velora
