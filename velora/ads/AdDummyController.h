#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "velora/ads/AdsSettings.h"

#include <memory>

namespace Engine {
class SceneObject;
}

namespace Velora {

/// The dummy provider's canvas: a banner strip and two full-screen panels that stand in for an
/// interstitial and a rewarded video. A full-screen panel takes every touch beneath it and pauses the
/// game while it is up. Kept across scene loads.
class AdDummyController : public Engine::Component {
public:
    /// Draw order of the canvas: above every page.
    static constexpr int SORTING_ORDER = 30000;
    /// Height of the banner strip in canvas units.
    static constexpr float BANNER_HEIGHT = 150.0f;

    /// Builds the banner strip on its settings' edge and the two panels, all hidden.
    void Init(std::shared_ptr<const AdsSettings> settings);

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowRewardedVideo();

    /// The interstitial panel's close button: displayed, then closed.
    void OnInterstitialCloseButton();
    /// The rewarded panel's reward button: earned, then closed.
    void OnRewardButton();
    /// The rewarded panel's close button: closed without the reward.
    void OnRewardedCloseButton();

    Engine::SceneObject* BannerObject() const { return banner.Get(); }
    Engine::SceneObject* InterstitialPanel() const { return interstitialPanel.Get(); }
    Engine::SceneObject* RewardedVideoPanel() const { return rewardedVideoPanel.Get(); }

private:
    Engine::SceneObject& MakePanel(const char* name, const char* title);
    void MakeButton(Engine::SceneObject& panel, const char* name, const char* label, float y,
                    const glm::vec4& colour, void (AdDummyController::*onClick)());
    static bool IsShown(const Engine::Ref<Engine::SceneObject>& panel);
    void ShowPanel(const Engine::Ref<Engine::SceneObject>& panel);
    void ClosePanel(const Engine::Ref<Engine::SceneObject>& panel);

    Engine::Ref<Engine::SceneObject> banner;
    Engine::Ref<Engine::SceneObject> interstitialPanel;
    Engine::Ref<Engine::SceneObject> rewardedVideoPanel;
};

} // namespace Velora
