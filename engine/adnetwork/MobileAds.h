#pragma once

#include "engine/adnetwork/AdNetworkSimulation.h"
#include "engine/adnetwork/AdPresentation.h"
#include "engine/adnetwork/InitializationStatus.h"
#include "engine/adnetwork/RequestConfiguration.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

class AdRequest;

/// The ad network's SDK, as a local stand-in: the global settings and initialisation. Answers come on
/// the network's own thread after the latencies of the simulation settings, or on the main thread
/// through MobileAdsEventExecutor when ad events are raised there. Thread safe.
class MobileAds {
public:
    /// Starts the network; onComplete runs when it is ready. Also places the main-thread executor in the
    /// live runtime.
    static void Initialize(std::function<void(const InitializationStatus&)> onComplete);

    /// The settings applied to every request from now on.
    static void SetRequestConfiguration(RequestConfiguration configuration);
    /// The settings requests are made with.
    static RequestConfiguration GetRequestConfiguration();

    /// Whether the application pauses in the background while a full-screen ad shows (effective on iOS
    /// only; kept so the setting can be made and read).
    static void SetAppPauseOnBackground(bool pause);
    /// The pause-in-background setting.
    static bool AppPauseOnBackground();

    /// Raises ad events and completion callbacks on the main thread (through MobileAdsEventExecutor)
    /// instead of the network's thread. Off by default.
    static void SetRaiseAdEventsOnMainThread(bool onMainThread);
    /// Whether ad events are raised on the main thread.
    static bool RaiseAdEventsOnMainThread();

    /// How the stand-in behaves; setting it restarts the fill decisions from its seed.
    static void SetSimulation(const AdNetworkSimulation& simulation);
    /// The behaviour in use.
    static AdNetworkSimulation GetSimulation();
    /// Presents shown videos (the desktop's full-screen panel). Without one, a video ends on the network's
    /// thread after the simulation's showSeconds with its showOutcome.
    static void SetPresenter(AdPresentation::Presenter presenter);

    /// Stops the network's thread, drops answers still due, and restores every setting to its default.
    /// Runs when the runtime shuts down.
    static void Shutdown();

private:
    friend class RewardedAd;

    /// Runs action on the network's thread after delaySeconds, then hands it to Dispatch.
    static void Post(double delaySeconds, std::function<void()> action);
    /// Where an answer is raised: the calling (network) thread, or the main-thread executor.
    static void Dispatch(std::function<void()> action);
    /// The next fill decision and response id for a load of this request.
    struct LoadTicket {
        bool filled;
        std::string responseId;
        std::string description;
        AdNetworkSimulation simulation;
    };
    static LoadTicket NextLoad(const std::string& adUnitId, const AdRequest& request);
    /// The presenter set, or none.
    static AdPresentation::Presenter Presenter();
};

} // namespace Engine
