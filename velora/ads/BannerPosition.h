#pragma once

#include <cstdint>

namespace Velora {

/// The screen edge a banner is anchored to.
enum class BannerPosition : int32_t { Bottom = 0, Top = 1 };

} // namespace Velora
