#pragma once

#include "velora/ads/AdDummyContainer.h"
#include "velora/ads/AdMobContainer.h"
#include "velora/ads/AdProvider.h"
#include "velora/ads/AdType.h"

#include <string>

namespace Velora {

/// The authored advertising settings: a provider per ad type, the providers' own settings, logging and
/// consent. A default-constructed value is what a new settings asset holds.
struct AdsSettings {
    AdProvider bannerType = AdProvider::Dummy;
    AdProvider interstitialType = AdProvider::Dummy;
    AdProvider rewardedVideoType = AdProvider::Dummy;

    AdMobContainer adMobContainer;
    AdDummyContainer dummyContainer;

    /// Serve the network's test ads.
    bool testMode = false;
    /// Log the manager's progress.
    bool systemLogs = false;

    /// Ask for consent before the first ad.
    bool isGDPREnabled = false;
    /// Wait for the platform's tracking authorisation before the first ad.
    bool isIDFAEnabled = false;
    std::string trackingDescription = "Your data will be used to deliver personalized ads to you.";
    /// Web addresses the consent panel opens.
    std::string privacyLink;
    std::string termsOfUseLink;

    /// The provider set for an ad type.
    AdProvider ProviderOf(AdType type) const {
        switch (type) {
        case AdType::Banner:
            return bannerType;
        case AdType::Interstitial:
            return interstitialType;
        case AdType::RewardedVideo:
            return rewardedVideoType;
        }
        return AdProvider::Disable;
    }
    /// True when any ad type is served by the dummy provider.
    bool IsDummyEnabled() const {
        return bannerType == AdProvider::Dummy || interstitialType == AdProvider::Dummy ||
               rewardedVideoType == AdProvider::Dummy;
    }
};

} // namespace Velora
