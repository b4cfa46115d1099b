#pragma once

#include "engine/adnetwork/AdError.h"
#include "engine/adnetwork/AdRequest.h"
#include "velora/ads/AdProviderHandler.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class RewardedAd;
}

namespace Velora {

class TweenCase;

/// The ad network provider: starts the network, loads rewarded videos with a growing real-time retry,
/// shows them, and turns the network's events (raised on its own threads) into the manager's results on
/// the main thread. Interstitials and banners are never requested.
class AdMobHandler : public AdProviderHandler {
public:
    static constexpr int32_t RETRY_ATTEMPT_DEFAULT_VALUE = 1;

    explicit AdMobHandler(AdProvider providerType) : AdProviderHandler(providerType) {}

    void Initialise(std::shared_ptr<const AdsSettings> adsSettings) override;
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void RequestInterstitial() override {}
    void ShowInterstitial(InterstitialCallback callback) override;
    bool IsInterstitialLoaded() override { return false; }
    void RequestRewardedVideo() override;
    void ShowRewardedVideo(RewardedVideoCallback callback) override;
    bool IsRewardedVideoLoaded() override;

    /// The rewarded ad unit: the network's test unit in test mode.
    std::string GetRewardedVideoID() const;
    /// A request carrying "npa" from the stored consent answer.
    Engine::AdRequest GetAdRequest() const;

    /// Seconds the next retry waits, less one.
    int32_t RewardedRetryAttempt() const { return rewardedRetryAttempt; }
    /// A rewarded load is under way.
    bool IsRewardedLoading() const { return isRewardedLoading; }
    /// A retry is scheduled and has not run yet.
    bool IsRetryPending() const;

private:
    void HandleRewardedLoaded(std::shared_ptr<Engine::RewardedAd> ad, std::optional<Engine::AdError> error);
    void HandleRewarded(const std::weak_ptr<Engine::RewardedAd>& ad);
    void HandleFailedToShow(const std::weak_ptr<Engine::RewardedAd>& ad, const Engine::AdError& error);
    void HandleOpened();
    void HandleClosed(const std::weak_ptr<Engine::RewardedAd>& ad);
    void HandleClicked();
    void Subscribe(const std::shared_ptr<Engine::RewardedAd>& ad);
    bool IsShowing(const std::weak_ptr<Engine::RewardedAd>& ad) const;
    void EndShow();
    void ScheduleRetry();

    int32_t rewardedRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    std::shared_ptr<Engine::RewardedAd> rewardBasedVideo;
    // The ad on screen; its late events must not answer a later show.
    std::shared_ptr<Engine::RewardedAd> showingVideo;
    bool isRewardedLoading = false;
    std::shared_ptr<TweenCase> rewardedRetry;
};

} // namespace Velora
