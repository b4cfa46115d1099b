#pragma once

#include <cstdint>

namespace Velora {

/// The kinds of ad the manager knows.
enum class AdType : int32_t { Banner = 0, Interstitial = 1, RewardedVideo = 2 };

} // namespace Velora
