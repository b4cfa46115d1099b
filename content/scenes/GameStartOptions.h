#pragma once

#include "content/settings/RewardedAdsSource.h"

namespace Velora::Tidewatch::Content {

/// How a run starts the game.
struct GameStartOptions {
    /// Through the loading scene (its start-up modules, the consent panel on a first start, the loading
    /// screen), as a player starts it; otherwise straight into the game scene, as tests and tools do.
    bool loadingScene = false;
    /// Who answers rewarded videos.
    RewardedAdsSource rewardedVideos = RewardedAdsSource::Network;
    /// The developer panel (level jumps) over the game's pages.
    bool developerPanel = false;
};

} // namespace Velora::Tidewatch::Content
