#pragma once

#include "engine/scene/Ref.h"
#include "velora/ads/AdDummyController.h"
#include "velora/ads/AdProviderHandler.h"

namespace Velora {

/// The dummy provider for tests: every request loads at once, and ads are panels of its canvas whose
/// buttons give the results.
class AdDummyHandler : public AdProviderHandler {
public:
    explicit AdDummyHandler(AdProvider providerType) : AdProviderHandler(providerType) {}

    void Initialise(std::shared_ptr<const AdsSettings> adsSettings) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void RequestInterstitial() override;
    void ShowInterstitial(InterstitialCallback callback) override;
    bool IsInterstitialLoaded() override { return isInterstitialLoaded; }
    void RequestRewardedVideo() override;
    void ShowRewardedVideo(RewardedVideoCallback callback) override;
    bool IsRewardedVideoLoaded() override { return isRewardVideoLoaded; }

    /// The canvas built from the start-up module's template, or null.
    AdDummyController* Controller() const { return dummyController.Get(); }

private:
    Engine::Ref<AdDummyController> dummyController;
    bool isInterstitialLoaded = false;
    bool isRewardVideoLoaded = false;
};

} // namespace Velora
