/*
 * Turns the game's choice of rewarded video source into a new AdsSettings object on each call, so
 * a caller such as GameInitSettings can switch consent off in its own copy.
 */
#include "content/settings/GameAdsSettings.h"

#include "velora/ads/AdsSettings.h"

namespace Velora::Tidewatch::Content {

namespace {
AdProvider ProviderFor(RewardedAdsSource source) {
    switch (source) {
    case RewardedAdsSource::Network:
        return AdProvider::AdMob;
    case RewardedAdsSource::Dummy:
        return AdProvider::Dummy;
    case RewardedAdsSource::Off:
        return AdProvider::Disable;
    }
    // Reached only by a value outside the enumerators, such as a bad cast; it then counts as no
    // provider.
    return AdProvider::Disable;
}
} // namespace

std::shared_ptr<AdsSettings> GameAdsSettings(RewardedAdsSource rewardedVideos) {
    auto settings = std::make_shared<AdsSettings>();
    settings->rewardedVideoType = ProviderFor(rewardedVideos);
    settings->interstitialType = AdProvider::Disable;
    settings->bannerType = AdProvider::Disable;
    settings->isGDPREnabled = true;
#ifdef NDEBUG
    settings->systemLogs = false;
#else
    settings->systemLogs = true;
#endif
    settings->privacyLink = "https://tidewatch.game/privacy";
    settings->termsOfUseLink = "https://tidewatch.game/terms";
    return settings;
}

} // namespace Velora::Tidewatch::Content
