#pragma once

#include "velora/ads/BannerPosition.h"

namespace Velora {

/// The dummy provider's settings.
struct AdDummyContainer {
    /// Where the dummy banner strip sits.
    BannerPosition bannerPosition = BannerPosition::Bottom;
};

} // namespace Velora
