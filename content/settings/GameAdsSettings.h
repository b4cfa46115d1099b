#pragma once

#include "content/settings/RewardedAdsSource.h"

#include <memory>

namespace Velora {
struct AdsSettings;
} // namespace Velora

namespace Velora::Tidewatch::Content {

/// The shipped game's ads settings: rewarded videos from the given source, no interstitials or banners,
/// consent asked before the first ad, the manager's progress logged in debug builds only.
std::shared_ptr<AdsSettings> GameAdsSettings(RewardedAdsSource rewardedVideos = RewardedAdsSource::Network);

} // namespace Velora::Tidewatch::Content
