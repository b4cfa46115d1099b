#include "engine/adnetwork/MobileAds.h"

#include "engine/adnetwork/AdNetworkWorker.h"
#include "engine/adnetwork/AdRequest.h"
#include "engine/adnetwork/MobileAdsEventExecutor.h"
#include "engine/runtime/RunState.h"

#include <memory>
#include <mutex>
#include <random>

namespace Engine {

namespace {
struct Network {
    std::mutex mutex;
    RequestConfiguration configuration;
    AdNetworkSimulation simulation;
    // Seeded from the default settings, so a run that never calls SetSimulation draws the same
    // sequence as one that sets the defaults.
    std::mt19937 fill{AdNetworkSimulation{}.seed};
    std::uint64_t responses = 0;
    bool pauseOnBackground = false;
    bool raiseOnMainThread = false;
    AdPresentation::Presenter presenter;
    std::unique_ptr<AdNetworkWorker> worker;
    // True while Shutdown joins the worker, so that a task still running cannot start a second
    // worker through Post.
    bool shuttingDown = false;

    // The worker shares the lock, so the network stays where it is and shuts down in place.
    void OnRunEnd() { MobileAds::Shutdown(); }
};

Network& TheNetwork() {
    return RunState<Network>();
}

// A uniform draw in [0, 1) from 24 bits of the generator, the same on every standard library.
float NextUnit(std::mt19937& generator) {
    // A float holds 24 bits exactly, so the quotient cannot round up to 1: the largest is 16777215
    // / 16777216. A generator value of 0x80000000 gives 8388608 / 16777216 = 0.5.
    return static_cast<float>(generator() >> 8) / static_cast<float>(1u << 24);
}

const char* ChildDirectedText(RequestConfiguration::TagForChildDirectedTreatment tag) {
    switch (tag) {
    case RequestConfiguration::TagForChildDirectedTreatment::True:
        return "true";
    case RequestConfiguration::TagForChildDirectedTreatment::False:
        return "false";
    default:
        return "unspecified";
    }
}
} // namespace

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    MobileAdsEventExecutor::Instantiate();
    // GetSimulation releases the mutex before Post takes it; the mutex is not recursive, so the
    // two must not nest.
    const double seconds = GetSimulation().initializeSeconds;
    Post(seconds, [onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete(InitializationStatus{true, "Ad network stand-in is ready."});
    });
}

void MobileAds::SetRequestConfiguration(RequestConfiguration configuration) {
    Network& n = TheNetwork();
    std::lock_guard lock(n.mutex);
    n.configuration = std::move(configuration);
}

RequestConfiguration MobileAds::GetRequestConfiguration() {
    Network& n = TheNetwork();
    std::lock_guard lock(n.mutex);
    return n.configuration;
}

void MobileAds::SetAppPauseOnBackground(bool pause) {
    Network& n = TheNetwork();
    std::lock_guard lock(n.mutex);
    n.pauseOnBackground = pause;
}

bool MobileAds::AppPauseOnBackground() {
    Network& n = TheNetwork();
    std::lock_guard lock(n.mutex);
    return n.pauseOnBackground;
}

void MobileAds::SetRaiseAdEventsOnMainThread(bool onMainThread) {
    // Done before the flag is set, so that Dispatch does not start queueing before the executor
    // has been asked for.
    if (onMainThread)
        MobileAdsEventExecutor::Instantiate();
    Network& n = TheNetwork();
    std::lock_guard lock(n.mutex);
    n.raiseOnMainThread = onMainThread;
}

bool MobileAds::RaiseAdEventsOnMainThread() {
    Network& n = TheNetwork();
    std::lock_guard lock(n.mutex);
    return n.raiseOnMainThread;
}

void MobileAds::SetSimulation(const AdNetworkSimulation& simulation) {
    Network& n = TheNetwork();
    std::lock_guard lock(n.mutex);
    n.simulation = simulation;
    n.fill.seed(simulation.seed);
    n.responses = 0;
}

AdNetworkSimulation MobileAds::GetSimulation() {
    Network& n = TheNetwork();
    std::lock_guard lock(n.mutex);
    return n.simulation;
}

void MobileAds::SetPresenter(AdPresentation::Presenter presenter) {
    Network& n = TheNetwork();
    std::lock_guard lock(n.mutex);
    n.presenter = std::move(presenter);
}

AdPresentation::Presenter MobileAds::Presenter() {
    Network& n = TheNetwork();
    std::lock_guard lock(n.mutex);
    // Returned as a copy, so the caller runs the presenter without the mutex held and the
    // presenter may call MobileAds itself.
    return n.presenter;
}

// Must not run on the worker, whose destructor joins the thread. A repeated call finds no worker
// and only resets the settings.
void MobileAds::Shutdown() {
    Network& n = TheNetwork();
    std::unique_ptr<AdNetworkWorker> worker;
    {
        std::lock_guard lock(n.mutex);
        // The worker is taken and the flag set under one lock, so Post cannot see the missing
        // worker without also seeing the flag.
        worker = std::move(n.worker);
        n.shuttingDown = true;
    }
    // Joined outside the lock: a task that is running may still need it.
    worker.reset();
    std::lock_guard lock(n.mutex);
    n.configuration = {};
    n.simulation = {};
    n.fill.seed(n.simulation.seed);
    n.responses = 0;
    n.pauseOnBackground = false;
    n.raiseOnMainThread = false;
    n.presenter = nullptr;
    n.shuttingDown = false;
}

void MobileAds::Post(double delaySeconds, std::function<void()> action) {
    Network& n = TheNetwork();
    std::lock_guard lock(n.mutex);
    // The action is dropped without being run, so its callback gets no answer.
    if (n.shuttingDown)
        return;
    if (!n.worker)
        n.worker = std::make_unique<AdNetworkWorker>();
    // The worker's own lock is taken inside this one. The reverse cannot happen, because the
    // worker releases its lock before it runs a task.
    n.worker->Post(delaySeconds, [action = std::move(action)]() mutable { Dispatch(std::move(action)); });
}

void MobileAds::Dispatch(std::function<void()> action) {
    // Read when the action is due, not when it was posted, so a change of the setting also affects
    // answers already waiting.
    if (RaiseAdEventsOnMainThread())
        MobileAdsEventExecutor::ExecuteInUpdate(std::move(action));
    else
        action();
}

MobileAds::LoadTicket MobileAds::NextLoad(const std::string& adUnitId, const AdRequest& request) {
    Network& n = TheNetwork();
    std::lock_guard lock(n.mutex);
    LoadTicket ticket;
    // A copy, so a SetSimulation during the latency does not change this load's delay or reward.
    ticket.simulation = n.simulation;
    // Every load draws, so the answers depend only on the seed and the order of the loads.
    ticket.filled = NextUnit(n.fill) < n.simulation.fillRate;
    ticket.responseId = "stand-in-" + std::to_string(++n.responses);
    std::string extras;
    for (const auto& [key, value] : request.Extras())
        extras += (extras.empty() ? "" : ", ") + key + "=" + value;
    ticket.description =
        "Response " + ticket.responseId + " for ad unit \"" + adUnitId + "\"; extras: {" + extras +
        "}; child-directed: " + ChildDirectedText(n.configuration.tagForChildDirectedTreatment) +
        "; test devices: " + std::to_string(n.configuration.testDeviceIds.size());
    return ticket;
}

} // namespace Engine
