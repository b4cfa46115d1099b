#include "velora/ads/AdMobHandler.h"

#include "engine/adnetwork/MobileAds.h"
#include "engine/adnetwork/MobileAdsEventExecutor.h"
#include "engine/adnetwork/RewardedAd.h"
#include "engine/runtime/Log.h"
#include "velora/ads/AdsManager.h"
#include "velora/tween/Tween.h"
#include "velora/tween/TweenCase.h"

namespace Velora {

void AdMobHandler::Initialise(std::shared_ptr<const AdsSettings> settings) {
    adsSettings = std::move(settings);
    if (SystemLogs())
        Engine::Log::Info("[AdsManager]: AdMob is trying to initialize!");
    Engine::MobileAds::SetAppPauseOnBackground(true);
    Engine::RequestConfiguration configuration;
    configuration.tagForChildDirectedTreatment =
        Engine::RequestConfiguration::TagForChildDirectedTreatment::Unspecified;
    if (adsSettings)
        configuration.testDeviceIds = adsSettings->adMobContainer.testDevicesIDs;
    Engine::MobileAds::SetRequestConfiguration(std::move(configuration));
    // Completes on the network's thread; the handler becomes ready on the main thread.
    Engine::MobileAds::Initialize([this](const Engine::InitializationStatus&) {
        Engine::MobileAdsEventExecutor::ExecuteInUpdate([this] { OnProviderInitialised(); });
    });
}

void AdMobHandler::ShowInterstitial(InterstitialCallback /*callback*/) {
    // Never loaded here: answer at once so that no caller waits.
    AdsManager::ExecuteInterstitialCallback(false);
}

std::string AdMobHandler::GetRewardedVideoID() const {
    if (!adsSettings)
        return AdMobContainer::TEST_ANDROID_REWARDED_VIDEO_ID;
    if (adsSettings->testMode)
        return AdMobContainer::TEST_ANDROID_REWARDED_VIDEO_ID;
    return adsSettings->adMobContainer.androidRewardedVideoID;
}

Engine::AdRequest AdMobHandler::GetAdRequest() const {
    return Engine::AdRequest::Builder().AddExtra("npa", AdsManager::GetGDPRState() ? "1" : "0").Build();
}

bool AdMobHandler::IsRewardedVideoLoaded() {
    return rewardBasedVideo && rewardBasedVideo->CanShowAd();
}

bool AdMobHandler::IsRetryPending() const {
    return rewardedRetry && rewardedRetry->IsActive() && !rewardedRetry->IsCompleted();
}

void AdMobHandler::RequestRewardedVideo() {
    // One load at a time: a second answer would only replace the first.
    if (isRewardedLoading)
        return;
    isRewardedLoading = true;
    Engine::RewardedAd::Load(
        GetRewardedVideoID(), GetAdRequest(),
        [this](std::shared_ptr<Engine::RewardedAd> ad, std::optional<Engine::AdError> error) {
            AdsManager::CallEventInMainThread(
                [this, ad = std::move(ad), error = std::move(error)] { HandleRewardedLoaded(ad, error); });
        });
}

void AdMobHandler::HandleRewardedLoaded(std::shared_ptr<Engine::RewardedAd> ad,
                                        std::optional<Engine::AdError> error) {
    isRewardedLoading = false;
    if (!ad || error) {
        // A load failing in the background while a video plays must not answer that video's show: its
        // own reward or close does.
        if (!showingVideo)
            AdsManager::ExecuteRewardVideoCallback(false);
        if (SystemLogs())
            Engine::Log::Info(
                "[AdsManager]: HandleRewardBasedVideoFailedToLoad event received with message: " +
                (error ? error->ToString() : std::string("No ad.")));
        ScheduleRetry();
        return;
    }
    if (SystemLogs())
        Engine::Log::Info("[AdsManager]: Rewarded ad loaded with response: " +
                          ad->GetResponseInfo().ToString());
    rewardedRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    // A retry still waiting from an earlier failure has nothing left to do.
    if (IsRetryPending())
        rewardedRetry->Kill();
    AdsManager::OnProviderAdLoaded(providerType, AdType::RewardedVideo);
    Subscribe(ad);
    rewardBasedVideo = std::move(ad);
}

void AdMobHandler::Subscribe(const std::shared_ptr<Engine::RewardedAd>& ad) {
    // Raised on the network's threads: each only queues its work for the main thread. The ad is held
    // weakly, so that its events do not keep it alive.
    const std::weak_ptr<Engine::RewardedAd> weak = ad;
    ad->OnAdFullScreenContentFailed.Add([this, weak](const Engine::AdError& error) {
        AdsManager::CallEventInMainThread([this, weak, error] { HandleFailedToShow(weak, error); });
    });
    ad->OnAdFullScreenContentOpened.Add(
        [this] { AdsManager::CallEventInMainThread([this] { HandleOpened(); }); });
    ad->OnAdFullScreenContentClosed.Add(
        [this, weak] { AdsManager::CallEventInMainThread([this, weak] { HandleClosed(weak); }); });
    ad->OnAdClicked.Add([this] { AdsManager::CallEventInMainThread([this] { HandleClicked(); }); });
}

void AdMobHandler::ShowRewardedVideo(RewardedVideoCallback /*callback*/) {
    if (!IsRewardedVideoLoaded()) {
        AdsManager::ExecuteRewardVideoCallback(false);
        return;
    }
    showingVideo = rewardBasedVideo;
    AdsManager::SetAdOnScreen(true);
    const std::weak_ptr<Engine::RewardedAd> weak = showingVideo;
    showingVideo->Show([this, weak](const Engine::Reward&) {
        AdsManager::CallEventInMainThread([this, weak] { HandleRewarded(weak); });
    });
}

bool AdMobHandler::IsShowing(const std::weak_ptr<Engine::RewardedAd>& ad) const {
    return showingVideo && ad.lock() == showingVideo;
}

void AdMobHandler::EndShow() {
    showingVideo.reset();
    AdsManager::SetAdOnScreen(false);
}

void AdMobHandler::HandleRewarded(const std::weak_ptr<Engine::RewardedAd>& ad) {
    if (!IsShowing(ad))
        return;
    AdsManager::OnProviderAdDisplayed(providerType, AdType::RewardedVideo);
    AdsManager::ExecuteRewardVideoCallback(true);
    if (SystemLogs())
        Engine::Log::Info("[AdsManager]: HandleRewardBasedVideoRewarded event received");
    AdsManager::RequestRewardBasedVideo();
}

void AdMobHandler::HandleFailedToShow(const std::weak_ptr<Engine::RewardedAd>& ad,
                                      const Engine::AdError& error) {
    if (!IsShowing(ad))
        return;
    EndShow();
    AdsManager::ExecuteRewardVideoCallback(false);
    if (SystemLogs())
        Engine::Log::Info("[AdsManager]: HandleRewardBasedVideoFailedToShow event received with message: " +
                          error.ToString());
    ScheduleRetry();
}

void AdMobHandler::HandleOpened() {
    if (SystemLogs())
        Engine::Log::Info("[AdsManager]: HandleRewardBasedVideoOpened event received");
}

void AdMobHandler::HandleClosed(const std::weak_ptr<Engine::RewardedAd>& ad) {
    if (SystemLogs())
        Engine::Log::Info("[AdsManager]: HandleRewardBasedVideoClosed event received");
    AdsManager::OnProviderAdClosed(providerType, AdType::RewardedVideo);
    if (!IsShowing(ad))
        return;
    EndShow();
    // Closed before the reward: the show is answered false and the next video starts loading (after an
    // earned reward both are no-ops: the show is answered and the load is under way).
    AdsManager::ExecuteRewardVideoCallback(false);
    AdsManager::RequestRewardBasedVideo();
}

void AdMobHandler::HandleClicked() {
    if (SystemLogs())
        Engine::Log::Info("[AdsManager]: HandleRewardBasedVideoClicked event received");
}

void AdMobHandler::ScheduleRetry() {
    ++rewardedRetryAttempt;
    // One timer at a time: a failure while one waits leaves it as it is.
    if (IsRetryPending())
        return;
    rewardedRetry = Tween::DelayedCall(
        static_cast<float>(rewardedRetryAttempt), [] { AdsManager::RequestRewardBasedVideo(); }, true);
}

} // namespace Velora
