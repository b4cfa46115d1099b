#include "velora/ads/AdsManager.h"

#include "engine/adnetwork/MobileAds.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "velora/ads/AdDummyHandler.h"
#include "velora/ads/AdEventExecutor.h"
#include "velora/ads/AdMobHandler.h"
#include "velora/ads/AdsManagerInitModule.h"
#include "velora/ads/GDPRLoadingTask.h"
#include "velora/loading/GameLoading.h"
#include "velora/message/FloatingMessage.h"
#include "velora/tween/Tween.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Velora {

Engine::Event<AdProvider> AdsManager::AdProviderInitialised;
Engine::Event<AdProvider, AdType> AdsManager::AdLoaded;
Engine::Event<AdProvider, AdType> AdsManager::AdDisplayed;
Engine::Event<AdProvider, AdType> AdsManager::AdClosed;

namespace {

constexpr std::array<AdType, 3> AD_TYPES{AdType::Banner, AdType::Interstitial, AdType::RewardedVideo};

// The one structure the network's threads share with the main thread. It lives for the whole process,
// apart from the run-scoped state, so that appending never races with that state's reset.
struct MainThreadQueue {
    std::mutex mutex;
    std::vector<SimpleCallback> mainThreadEvents;
    std::atomic<int32_t> mainThreadEventsCount{0};
    // Main thread only: the callbacks of the drain under way. Swapped with the pending list, so that both
    // keep their capacity and a drain of an empty queue allocates nothing.
    std::vector<SimpleCallback> running;
    bool draining = false;
};

MainThreadQueue& Queue() {
    static MainThreadQueue queue;
    return queue;
}

std::vector<std::unique_ptr<AdProviderHandler>> MakeAdProviders() {
    std::vector<std::unique_ptr<AdProviderHandler>> providers;
    providers.push_back(std::make_unique<AdDummyHandler>(AdProvider::Dummy));
    providers.push_back(std::make_unique<AdMobHandler>(AdProvider::AdMob));
    return providers;
}

struct AdsManagerState {
    std::vector<std::unique_ptr<AdProviderHandler>> adProviders = MakeAdProviders();
    std::map<AdProvider, AdProviderHandler*> advertisingActiveModules;
    std::shared_ptr<const AdsSettings> settings;
    const AdsManagerInitModule* initModule = nullptr;
    bool isModuleInitialised = false;

    AdsManager::RewardedVideoCallback rewardedVideoCallback;
    bool waitingForRewardVideoCallback = false;
    AdsManager::InterstitialCallback interstitalCallback;

    bool isFirstAdLoaded = false;
    bool isFirstLoadStarted = false;
    Engine::RoutineId loadingCoroutine = 0;

    bool isAdOnScreen = false;
    float timeScaleBeforeAd = 1.0f;

    // The network's threads stop before anything of the run goes; then nothing is left queued for the
    // next run and the class-wide events let go of their handlers.
    void OnRunEnd();
};

AdsManagerState& Ads() {
    return Engine::RunState<AdsManagerState>();
}

void AdsManagerState::OnRunEnd() {
    Engine::MobileAds::Shutdown();
    MainThreadQueue& q = Queue();
    {
        std::lock_guard lock(q.mutex);
        q.mainThreadEvents.clear();
        q.mainThreadEventsCount.store(0);
    }
    q.running.clear();
    AdsManager::AdProviderInitialised.Clear();
    AdsManager::AdLoaded.Clear();
    AdsManager::AdDisplayed.Clear();
    AdsManager::AdClosed.Clear();
}

bool SystemLogs() {
    const AdsManagerState& s = Ads();
    return s.settings && s.settings->systemLogs;
}

void LogInfo(const std::string& text) {
    if (SystemLogs())
        Engine::Log::Info(text);
}

void LogWarning(const std::string& text) {
    if (SystemLogs())
        Engine::Log::Warning(text);
}

// Missing settings count as every ad type disabled.
AdProvider ProviderOf(AdType type) {
    const AdsManagerState& s = Ads();
    return s.settings ? s.settings->ProviderOf(type) : AdProvider::Disable;
}

const char* TypeLabel(AdType type) {
    switch (type) {
    case AdType::Banner:
        return "Banner";
    case AdType::Interstitial:
        return "Interstitial";
    case AdType::RewardedVideo:
        return "Rewarded Video";
    }
    return "Unknown";
}

// The handler serving rewarded videos when it is enabled and ready, else null.
AdProviderHandler* ReadyRewardedHandler() {
    AdProviderHandler* handler = AdsManager::ActiveModule(ProviderOf(AdType::RewardedVideo));
    return handler != nullptr && handler->IsInitialised() ? handler : nullptr;
}

void AddEventExecutor(const AdsManagerInitModule* module) {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr)
        return;
    Engine::SceneObject* host = module != nullptr ? module->HostObject() : nullptr;
    if (host == nullptr) {
        // Created without an initialiser: the queue still needs its per-frame drain.
        host = &runtime->Scenes().PersistentScene().CreateObject("AdsManager");
    }
    host->AddComponent<AdsManager::AdEventExecutor>();
}

Engine::Routine FirstLoadRoutine(bool (*loadFirstAds)()) {
    co_await Engine::WaitForSeconds{1.0f};
    int32_t attempts = 0;
    while (!Ads().isFirstAdLoaded && !loadFirstAds()) {
        // Tries without a limit, but the wait between tries stops growing at INIT_ATTEMPTS_AMOUNT seconds.
        co_await Engine::WaitForSeconds{static_cast<float>(attempts + 1)};
        attempts = std::min(attempts + 1, AdsManager::INIT_ATTEMPTS_AMOUNT - 1);
    }
    LogInfo("[AdsManager]: First ads have loaded!");
}

} // namespace

void AdsManager::Initialise(const AdsManagerInitModule* adsManagerInitModule, bool loadOnStart) {
    AdsManagerState& s = Ads();
    if (s.isModuleInitialised) {
        Engine::Log::Warning("[AdsManager]: Module already exists!");
        return;
    }
    s.isFirstAdLoaded = false;
    s.isModuleInitialised = true;
    s.initModule = adsManagerInitModule;
    s.settings = adsManagerInitModule != nullptr ? adsManagerInitModule->Settings : nullptr;

    // The drain comes first: without settings every rewarded request is still answered (false).
    AddEventExecutor(adsManagerInitModule);

    if (!s.settings) {
        Engine::Log::Error("[AdsManager]: Settings don't exist!");
        return;
    }

    if (!Engine::PreferenceStore::HasKey(FIRST_LAUNCH_PREFS))
        Engine::PreferenceStore::SetInt(FIRST_LAUNCH_PREFS, 1);

    for (const std::unique_ptr<AdProviderHandler>& handler : s.adProviders)
        if (IsModuleEnabled(handler->ProviderType()))
            s.advertisingActiveModules.emplace(handler->ProviderType(), handler.get());

    for (AdType type : AD_TYPES) {
        const AdProvider provider = ProviderOf(type);
        if (provider != AdProvider::Disable && !IsModuleActive(provider))
            LogWarning(std::string("[AdsManager]: ") + TypeLabel(type) + " type (" + ProviderName(provider) +
                       ") is selected, but isn't active!");
    }

    if (s.settings->isGDPREnabled && !IsGDPRStateExist()) {
        auto task = std::make_shared<GDPRLoadingTask>(adsManagerInitModule->GDPRTemplate);
        task->OnTaskCompleted.Add([loadOnStart] { InitialiseModules(loadOnStart); });
        GameLoading::AddTask(std::move(task));
    } else {
        InitialiseModules(loadOnStart);
    }
}

void AdsManager::InitialiseModules(bool loadAds) {
    std::vector<AdProvider> providers;
    for (const auto& [provider, handler] : Ads().advertisingActiveModules)
        providers.push_back(provider);
    for (AdProvider provider : providers)
        InitialiseModule(provider);
    if (loadAds)
        TryToLoadFirstAds();
}

void AdsManager::InitialiseModule(AdProvider advertisingModule) {
    const std::string name = ProviderName(advertisingModule);
    AdProviderHandler* handler = ActiveModule(advertisingModule);
    if (handler == nullptr) {
        LogWarning("[AdsManager]: Module " + name + " is disabled!");
        return;
    }
    if (handler->IsInitialised()) {
        LogWarning("[AdsManager]: Module " + name + " is already initialised!");
        return;
    }
    // Already on its way (started by the consent answer): it reports readiness once.
    if (handler->IsInitialising())
        return;
    LogInfo("[AdsManager]: Module " + name + " trying to initialise!");
    handler->BeginInitialise(Ads().settings);
}

void AdsManager::TryToLoadFirstAds() {
    AdsManagerState& s = Ads();
    if (s.isFirstLoadStarted)
        return;
    s.isFirstLoadStarted = true;
    s.loadingCoroutine = Tween::InvokeCoroutine(FirstLoadRoutine(&LoadFirstAds));
}

bool AdsManager::LoadFirstAds() {
    AdsManagerState& s = Ads();
    if (s.isFirstAdLoaded)
        return true;
    if (!s.settings)
        return false;
    if (s.settings->isGDPREnabled && !IsGDPRStateExist())
        return false;
    // The platform's tracking decision (isIDFAEnabled) is always made on this platform.
    for (AdType type : AD_TYPES) {
        // Only providers with a handler can hold the first load back; the others never become ready.
        AdProviderHandler* handler = ActiveModule(ProviderOf(type));
        if (handler != nullptr && !handler->IsInitialised())
            return false;
    }
    if (ProviderOf(AdType::RewardedVideo) != AdProvider::Disable)
        RequestRewardBasedVideo();
    s.isFirstAdLoaded = true;
    return true;
}

void AdsManager::ShowRewardBasedVideo(RewardedVideoCallback callback, bool showErrorMessage) {
    AdsManagerState& s = Ads();
    s.rewardedVideoCallback = callback;
    s.waitingForRewardVideoCallback = true;
    AdProviderHandler* handler = ReadyRewardedHandler();
    if (handler != nullptr && handler->IsRewardedVideoLoaded()) {
        handler->ShowRewardedVideo(std::move(callback));
        return;
    }
    ExecuteRewardVideoCallback(false);
    if (showErrorMessage)
        FloatingMessage::ShowMessage("Network error. Please try again later", 1.0f);
}

void AdsManager::RequestRewardBasedVideo() {
    AdProviderHandler* handler = ReadyRewardedHandler();
    if (handler != nullptr && !handler->IsRewardedVideoLoaded())
        handler->RequestRewardedVideo();
}

bool AdsManager::IsRewardBasedVideoLoaded() {
    AdProviderHandler* handler = ReadyRewardedHandler();
    return handler != nullptr && handler->IsRewardedVideoLoaded();
}

void AdsManager::ShowInterstitial(InterstitialCallback callback, bool /*ignoreConditions*/) {
    Ads().interstitalCallback = std::move(callback);
    ExecuteInterstitialCallback(false);
}

void AdsManager::RequestInterstitial() {}

void AdsManager::ShowBanner() {}

void AdsManager::CallEventInMainThread(SimpleCallback callback) {
    if (!callback)
        return;
    MainThreadQueue& q = Queue();
    std::lock_guard lock(q.mutex);
    q.mainThreadEvents.push_back(std::move(callback));
    q.mainThreadEventsCount.fetch_add(1);
}

void AdsManager::ProcessMainThreadEvents() {
    MainThreadQueue& q = Queue();
    if (q.mainThreadEventsCount.load() < 1 || q.draining)
        return;
    q.draining = true;
    for (;;) {
        {
            std::lock_guard lock(q.mutex);
            if (q.mainThreadEvents.empty())
                break;
            q.running.swap(q.mainThreadEvents);
            q.mainThreadEventsCount.store(0);
        }
        // Run outside the lock: a callback may queue more, which this drain then runs too.
        for (SimpleCallback& callback : q.running)
            callback();
        q.running.clear();
    }
    q.draining = false;
}

int32_t AdsManager::MainThreadEventsCount() {
    return Queue().mainThreadEventsCount.load();
}

void AdsManager::OnProviderInitialised(AdProvider advertisingModule) {
    AdProviderInitialised.Raise(advertisingModule);
}

void AdsManager::OnProviderAdLoaded(AdProvider advertisingModule, AdType advertisingType) {
    AdLoaded.Raise(advertisingModule, advertisingType);
}

void AdsManager::OnProviderAdDisplayed(AdProvider advertisingModule, AdType advertisingType) {
    AdDisplayed.Raise(advertisingModule, advertisingType);
}

void AdsManager::OnProviderAdClosed(AdProvider advertisingModule, AdType advertisingType) {
    AdClosed.Raise(advertisingModule, advertisingType);
}

void AdsManager::ExecuteRewardVideoCallback(bool result) {
    AdsManagerState& s = Ads();
    if (!s.rewardedVideoCallback || !s.waitingForRewardVideoCallback)
        return;
    CallEventInMainThread([result] { DeliverRewardVideoResult(result); });
    s.waitingForRewardVideoCallback = false;
    LogInfo(std::string("[AdsManager]: Reward received: ") + (result ? "True" : "False"));
}

void AdsManager::DeliverRewardVideoResult(bool result) {
    // The callback pending now receives the answer, and only once: a show that replaced the answered one
    // before this drain takes this answer, and its own later answer finds nobody waiting.
    RewardedVideoCallback callback = std::move(Ads().rewardedVideoCallback);
    Ads().rewardedVideoCallback = nullptr;
    if (callback)
        callback(result);
}

void AdsManager::ExecuteInterstitialCallback(bool result) {
    // Taken now, so that each request is answered once with its own callback.
    InterstitialCallback callback = std::move(Ads().interstitalCallback);
    Ads().interstitalCallback = nullptr;
    if (callback)
        CallEventInMainThread([callback = std::move(callback), result] { callback(result); });
}

void AdsManager::SetGDPR(bool state) {
    Engine::PreferenceStore::SetInt(GDPR_PREF_NAME, state ? 1 : 0);
    // The player is asked once: the answer reaches the file at once, so a game killed now does not ask
    // again. A failed write is logged by the store.
    (void)Engine::PreferenceStore::Save();
    std::vector<AdProvider> providers;
    for (const auto& [provider, handler] : Ads().advertisingActiveModules)
        providers.push_back(provider);
    for (AdProvider provider : providers) {
        AdProviderHandler* handler = ActiveModule(provider);
        if (handler->IsInitialised())
            handler->SetGDPR(state);
        else
            InitialiseModule(provider);
    }
}

bool AdsManager::GetGDPRState() {
    return Engine::PreferenceStore::GetInt(GDPR_PREF_NAME, 0) == 1;
}

bool AdsManager::IsGDPRStateExist() {
    return Engine::PreferenceStore::HasKey(GDPR_PREF_NAME);
}

bool AdsManager::IsModuleEnabled(AdProvider advertisingModule) {
    if (advertisingModule == AdProvider::Disable)
        return false;
    return std::any_of(AD_TYPES.begin(), AD_TYPES.end(),
                       [advertisingModule](AdType type) { return ProviderOf(type) == advertisingModule; });
}

bool AdsManager::IsModuleActive(AdProvider advertisingModule) {
    return ActiveModule(advertisingModule) != nullptr;
}

bool AdsManager::IsModuleInititalized(AdProvider advertisingModule) {
    const AdProviderHandler* handler = ActiveModule(advertisingModule);
    return handler != nullptr && handler->IsInitialised();
}

AdProviderHandler* AdsManager::ActiveModule(AdProvider advertisingModule) {
    const auto& modules = Ads().advertisingActiveModules;
    const auto it = modules.find(advertisingModule);
    return it != modules.end() ? it->second : nullptr;
}

void AdsManager::SetAdOnScreen(bool onScreen) {
    AdsManagerState& s = Ads();
    if (s.isAdOnScreen == onScreen)
        return;
    s.isAdOnScreen = onScreen;
    if (onScreen) {
        s.timeScaleBeforeAd = Engine::Time::TimeScale();
        Engine::Time::SetTimeScale(0.0f);
    } else {
        Engine::Time::SetTimeScale(s.timeScaleBeforeAd);
    }
}

bool AdsManager::IsAdOnScreen() {
    return Ads().isAdOnScreen;
}

std::shared_ptr<const AdsSettings> AdsManager::Settings() {
    return Ads().settings;
}

const AdsManagerInitModule* AdsManager::InitModule() {
    return Ads().initModule;
}

bool AdsManager::IsFirstAdLoaded() {
    return Ads().isFirstAdLoaded;
}

} // namespace Velora
