#include "velora/ads/AdDummyHandler.h"

#include "engine/runtime/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "velora/ads/AdsManager.h"
#include "velora/ads/AdsManagerInitModule.h"

#include <string>

namespace Velora {

void AdDummyHandler::Initialise(std::shared_ptr<const AdsSettings> settings) {
    adsSettings = std::move(settings);
    if (SystemLogs())
        Engine::Log::Info(std::string("[AdsManager]: Module ") + ProviderName(providerType) +
                          " has initialized!");
    // With the dummy disabled no canvas is built and no error is logged.
    if (adsSettings && adsSettings->IsDummyEnabled()) {
        const AdsManagerInitModule* module = AdsManager::InitModule();
        AdDummyController* controller = nullptr;
        if (module != nullptr && module->DummyCanvasTemplate.IsSet()) {
            Engine::SceneObject& canvas = Engine::Instantiate(module->DummyCanvasTemplate, glm::vec3(0.0f),
                                                              glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            canvas.GetTransform().SetLocalScale(glm::vec3(1.0f));
            controller = canvas.GetComponentInChildren<AdDummyController>(true);
        }
        // Stays null if the module, its template or the component on the canvas is missing.
        if (controller != nullptr) {
            controller->Init(adsSettings);
            dummyController = Engine::Ref<AdDummyController>(controller);
        } else {
            Engine::Log::Error("[AdsManager]: Dummy controller can't be null!");
        }
    }
    // Reported even without a controller; later full-screen shows then answer false.
    OnProviderInitialised();
}

void AdDummyHandler::ShowBanner() {
    if (AdDummyController* controller = dummyController.Get())
        controller->ShowBanner();
    AdsManager::OnProviderAdDisplayed(providerType, AdType::Banner);
}

void AdDummyHandler::HideBanner() {
    if (AdDummyController* controller = dummyController.Get())
        controller->HideBanner();
    AdsManager::OnProviderAdClosed(providerType, AdType::Banner);
}

// Only hides the strip, so ShowBanner can bring the same one back.
void AdDummyHandler::DestroyBanner() {
    HideBanner();
}

// The flag is set before the report, so a listener that asks already sees the ad as loaded. It is
// not cleared by a show.
void AdDummyHandler::RequestInterstitial() {
    isInterstitialLoaded = true;
    AdsManager::OnProviderAdLoaded(providerType, AdType::Interstitial);
}

// The callback parameter is unused: the result goes through the manager, here on failure and from
// the panel's close button otherwise.
void AdDummyHandler::ShowInterstitial(InterstitialCallback /*callback*/) {
    AdDummyController* controller = dummyController.Get();
    if (controller == nullptr) {
        // Nothing can be shown, and nobody may wait for a close button that does not exist.
        AdsManager::ExecuteInterstitialCallback(false);
        return;
    }
    controller->ShowInterstitial();
    AdsManager::OnProviderAdDisplayed(providerType, AdType::Interstitial);
}

void AdDummyHandler::RequestRewardedVideo() {
    isRewardVideoLoaded = true;
    AdsManager::OnProviderAdLoaded(providerType, AdType::RewardedVideo);
}

// Same path as the interstitial, but the panel's two buttons decide between true and false.
void AdDummyHandler::ShowRewardedVideo(RewardedVideoCallback /*callback*/) {
    AdDummyController* controller = dummyController.Get();
    if (controller == nullptr) {
        AdsManager::ExecuteRewardVideoCallback(false);
        return;
    }
    controller->ShowRewardedVideo();
    AdsManager::OnProviderAdDisplayed(providerType, AdType::RewardedVideo);
}

} // namespace Velora
