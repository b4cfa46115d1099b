#pragma once

#include "velora/ads/BannerPosition.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velora {

/// The ad network's settings: application and ad unit identifiers, banner layout and test devices. A new
/// container holds the network's published test identifiers.
struct AdMobContainer {
    /// The banner sizes the network offers.
    enum class BannerPlacementType : int32_t {
        Banner = 0,
        MediumRectangle = 1,
        IABBanner = 2,
        Leaderboard = 3
    };

    /// The network's published test identifiers: they always serve test ads.
    static constexpr const char* TEST_ANDROID_APP_ID = "ca-app-pub-3940256099942544~3347511713";
    static constexpr const char* TEST_IOS_APP_ID = "ca-app-pub-3940256099942544~1458002511";
    static constexpr const char* TEST_ANDROID_BANNER_ID = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* TEST_IOS_BANNER_ID = "ca-app-pub-3940256099942544/2934735716";
    static constexpr const char* TEST_ANDROID_INTERSTITIAL_ID = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* TEST_IOS_INTERSTITIAL_ID = "ca-app-pub-3940256099942544/4411468910";
    static constexpr const char* TEST_ANDROID_REWARDED_VIDEO_ID = "ca-app-pub-3940256099942544/5224354917";
    static constexpr const char* TEST_IOS_REWARDED_VIDEO_ID = "ca-app-pub-3940256099942544/1712485313";

    std::string androidAppId = TEST_ANDROID_APP_ID;
    std::string iosAppId = TEST_IOS_APP_ID;
    std::string androidBannerID = TEST_ANDROID_BANNER_ID;
    std::string iOSBannerID = TEST_IOS_BANNER_ID;
    std::string androidInterstitialID = TEST_ANDROID_INTERSTITIAL_ID;
    std::string iOSInterstitialID = TEST_IOS_INTERSTITIAL_ID;
    std::string androidRewardedVideoID = TEST_ANDROID_REWARDED_VIDEO_ID;
    std::string iOSRewardedVideoID = TEST_IOS_REWARDED_VIDEO_ID;
    BannerPlacementType bannerType = BannerPlacementType::Banner;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    /// Devices that receive test ads.
    std::vector<std::string> testDevicesIDs;
};

} // namespace Velora
