#pragma once

#include "engine/adnetwork/AdError.h"
#include "engine/adnetwork/AdPresentation.h"
#include "engine/adnetwork/AdRequest.h"
#include "engine/adnetwork/ResponseInfo.h"
#include "engine/adnetwork/Reward.h"
#include "engine/runtime/Event.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

/// A rewarded video of the ad network stand-in. Loaded with Load, shown once with Show; its events and
/// callbacks arrive on the network's thread (or the main thread, see MobileAds).
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
    struct Key {
        explicit Key() = default;
    };

public:
    /// Receives the loaded ad, or none and the reason.
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;
    /// Receives the reward when the player has earned it.
    using RewardCallback = std::function<void(const Reward& reward)>;

    /// Asks the network for an ad for this ad unit; callback answers after the simulation's latency.
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);

    /// Made by Load only (the key is private).
    RewardedAd(Key, std::string adUnitId, ResponseInfo responseInfo, Reward reward);
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    /// True until the ad has been shown or destroyed.
    bool CanShowAd() const;
    /// The response the ad was loaded with.
    const ResponseInfo& GetResponseInfo() const { return responseInfo; }
    /// The ad unit the ad was loaded for.
    const std::string& GetAdUnitId() const { return adUnitId; }

    /// Shows the ad full screen: opened, then (when earned) onUserEarnedReward, then closed. A second show
    /// fails with OnAdFullScreenContentFailed.
    void Show(RewardCallback onUserEarnedReward);
    /// Releases the ad; nothing of it is raised any more.
    void Destroy();

    /// Raised when the ad could not be shown.
    Event<const AdError&> OnAdFullScreenContentFailed;
    /// Raised when the ad has opened full screen.
    Event<> OnAdFullScreenContentOpened;
    /// Raised when the player has closed the ad.
    Event<> OnAdFullScreenContentClosed;
    /// Raised when the player has clicked the ad.
    Event<> OnAdClicked;

private:
    void Finish(const AdPresentation::Outcome& outcome, RewardCallback onUserEarnedReward);
    void Fail(AdError error);

    std::string adUnitId;
    ResponseInfo responseInfo;
    Reward reward;
    std::atomic<bool> shown{false};
    std::atomic<bool> finished{false};
    std::atomic<bool> destroyed{false};
};

} // namespace Engine
