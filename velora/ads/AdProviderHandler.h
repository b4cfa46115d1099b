#pragma once

#include "velora/ads/AdProvider.h"
#include "velora/ads/AdsSettings.h"

#include <functional>
#include <memory>

namespace Velora {

/// One ad provider as the manager drives it. The manager starts it once (BeginInitialise); the handler
/// reports readiness with OnProviderInitialised and results through the manager, on the main thread.
class AdProviderHandler {
public:
    /// Receives true when the player earned the reward.
    using RewardedVideoCallback = std::function<void(bool hasReward)>;
    /// Receives true when an interstitial was displayed.
    using InterstitialCallback = std::function<void(bool isDisplayed)>;

    explicit AdProviderHandler(AdProvider providerType) : providerType(providerType) {}
    virtual ~AdProviderHandler() = default;
    AdProviderHandler(const AdProviderHandler&) = delete;
    AdProviderHandler& operator=(const AdProviderHandler&) = delete;

    AdProvider ProviderType() const { return providerType; }
    bool IsInitialised() const { return isInitialised; }
    /// Initialisation has begun and not yet finished.
    bool IsInitialising() const { return isInitialising; }

    /// Starts the provider unless it is ready or on its way; false when nothing was started.
    bool BeginInitialise(std::shared_ptr<const AdsSettings> settings);

    virtual void Initialise(std::shared_ptr<const AdsSettings> adsSettings) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void ShowInterstitial(InterstitialCallback callback) = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual void ShowRewardedVideo(RewardedVideoCallback callback) = 0;
    virtual bool IsRewardedVideoLoaded() = 0;
    /// The player's consent answer; true asks for non-personalised ads.
    virtual void SetGDPR(bool /*state*/) {}

protected:
    /// Marks the provider ready (once) and tells the manager.
    void OnProviderInitialised();
    bool SystemLogs() const { return adsSettings && adsSettings->systemLogs; }

    AdProvider providerType;
    std::shared_ptr<const AdsSettings> adsSettings;
    bool isInitialised = false;

private:
    bool isInitialising = false;
};

} // namespace Velora
