#pragma once

namespace Velora::Tidewatch::Content {

/// Who answers the game's rewarded videos: the ad network (the shipped game), the dummy provider's panel
/// (a tester without a network), or nobody (every video is refused).
enum class RewardedAdsSource { Network, Dummy, Off };

} // namespace Velora::Tidewatch::Content
