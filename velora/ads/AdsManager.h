#pragma once

#include "engine/runtime/Event.h"
#include "velora/ads/AdProvider.h"
#include "velora/ads/AdProviderHandler.h"
#include "velora/ads/AdType.h"
#include "velora/ads/AdsSettings.h"
#include "velora/tween/TweenCallbacks.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Velora {

class AdsManagerInitModule;

/// The game's one entry point to advertising: picks the provider of each ad type, starts the providers
/// (after consent where it is required), loads the first rewarded video, and answers every request on
/// the main thread through its own queue, which the ad network's threads may fill at any time. Static;
/// its state belongs to the run and is reset when the runtime shuts down.
class AdsManager {
public:
    using RewardedVideoCallback = AdProviderHandler::RewardedVideoCallback;
    using InterstitialCallback = AdProviderHandler::InterstitialCallback;
    using AdsModuleCallback = std::function<void(AdProvider advertisingModules)>;
    using AdsEventsCallback = std::function<void(AdProvider advertisingModules, AdType advertisingType)>;

    /// The per-frame component that drains the main-thread queue.
    class AdEventExecutor;

    static constexpr const char* FIRST_LAUNCH_PREFS = "FIRST_LAUNCH";
    static constexpr const char* GDPR_PREF_NAME = "GDPR_STATE";
    /// The longest wait, in seconds, between two tries of the first load.
    static constexpr int32_t INIT_ATTEMPTS_AMOUNT = 30;

    /// Sets the manager up once per run from its start-up module (null when there is none).
    static void Initialise(const AdsManagerInitModule* adsManagerInitModule, bool loadOnStart);

    /// Shows a rewarded video; callback learns on the main thread, never before this returns, whether the
    /// reward was earned. Without a video it answers false, and shows the network error when asked to.
    static void ShowRewardBasedVideo(RewardedVideoCallback callback, bool showErrorMessage);
    /// Asks the rewarded provider to load a video if it has none.
    static void RequestRewardBasedVideo();
    static bool IsRewardBasedVideoLoaded();

    /// Interstitials are off: callback learns at the next drain that none was displayed.
    static void ShowInterstitial(InterstitialCallback callback, bool ignoreConditions);
    /// Forced ads are off: these do nothing.
    static void RequestInterstitial();
    static void ShowBanner();

    /// Queues a callback for the main thread's next drain; callable from any thread.
    static void CallEventInMainThread(SimpleCallback callback);
    /// The per-frame step: runs the queued callbacks in order until the queue is empty (main thread).
    static void ProcessMainThreadEvents();
    /// Callbacks waiting for the next drain.
    static int32_t MainThreadEventsCount();

    /// Called by handlers; each raises the matching event.
    static void OnProviderInitialised(AdProvider advertisingModule);
    static void OnProviderAdLoaded(AdProvider advertisingModule, AdType advertisingType);
    static void OnProviderAdDisplayed(AdProvider advertisingModule, AdType advertisingType);
    static void OnProviderAdClosed(AdProvider advertisingModule, AdType advertisingType);

    /// Answers the waiting rewarded show (the first result of a show only).
    static void ExecuteRewardVideoCallback(bool result);
    /// Answers the pending interstitial request.
    static void ExecuteInterstitialCallback(bool result);

    /// Stores the player's consent answer (true: non-personalised ads) and passes it to the providers,
    /// starting those that are not started yet.
    static void SetGDPR(bool state);
    /// True when the stored answer asks for non-personalised ads.
    static bool GetGDPRState();
    /// Whether the player has answered the consent panel.
    static bool IsGDPRStateExist();

    /// Not Disable, and named by one of the three ad types.
    static bool IsModuleEnabled(AdProvider advertisingModule);
    /// Enabled and served by a handler.
    static bool IsModuleActive(AdProvider advertisingModule);
    /// Active and its handler ready.
    static bool IsModuleInititalized(AdProvider advertisingModule);
    /// The handler of an active provider, or null.
    static AdProviderHandler* ActiveModule(AdProvider advertisingModule);

    /// Marks a full-screen ad as on screen or gone: the game is paused (time scale 0) while one is up.
    static void SetAdOnScreen(bool onScreen);
    static bool IsAdOnScreen();

    static std::shared_ptr<const AdsSettings> Settings();
    static const AdsManagerInitModule* InitModule();
    static bool IsFirstAdLoaded();

    static Engine::Event<AdProvider> AdProviderInitialised;
    static Engine::Event<AdProvider, AdType> AdLoaded;
    static Engine::Event<AdProvider, AdType> AdDisplayed;
    static Engine::Event<AdProvider, AdType> AdClosed;

private:
    static void InitialiseModules(bool loadAds);
    static void InitialiseModule(AdProvider advertisingModule);
    static void TryToLoadFirstAds();
    static bool LoadFirstAds();
    static void DeliverRewardVideoResult(bool result);
};

} // namespace Velora
