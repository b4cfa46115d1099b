#include "velora/ads/AdDummyController.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "velora/ads/AdsManager.h"

namespace Velora {

namespace {
constexpr glm::vec2 BUTTON_SIZE{360.0f, 140.0f};

void Stretch(Engine::RectTransform& rect) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}
} // namespace

void AdDummyController::Init(std::shared_ptr<const AdsSettings> settings) {
    Engine::SceneObject& root = GetSceneObject();
    Engine::Runtime::Get().Scenes().DontDestroyOnLoad(root);
    Stretch(Engine::RectTransform::Of(root));
    Engine::Canvas* canvas = root.GetComponent<Engine::Canvas>();
    if (canvas == nullptr)
        canvas = &root.AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(SORTING_ORDER);
    if (root.GetComponent<Engine::GraphicRaycaster>() == nullptr)
        root.AddComponent<Engine::GraphicRaycaster>();

    Engine::SceneObject& strip = root.GetScene().CreateObject("Banner", &root.GetTransform());
    Engine::RectTransform& stripRect = Engine::RectTransform::Of(strip);
    const bool top = settings && settings->dummyContainer.bannerPosition == BannerPosition::Top;
    const float edge = top ? 1.0f : 0.0f;
    stripRect.SetPivot({0.5f, edge});
    stripRect.SetAnchors({0.0f, edge}, {1.0f, edge});
    stripRect.SetSizeDelta({0.0f, BANNER_HEIGHT});
    stripRect.SetAnchoredPosition({0.0f, 0.0f});
    strip.AddComponent<Engine::Image>();
    strip.SetActive(false);
    banner = Engine::Ref<Engine::SceneObject>(strip);

    Engine::SceneObject& interstitial = MakePanel("Interstitial");
    MakeButton(interstitial, "CloseButton", {0.5f, 0.3f}, &AdDummyController::OnInterstitialCloseButton);
    interstitialPanel = Engine::Ref<Engine::SceneObject>(interstitial);

    Engine::SceneObject& rewarded = MakePanel("RewardedVideo");
    MakeButton(rewarded, "RewardButton", {0.5f, 0.5f}, &AdDummyController::OnRewardButton);
    MakeButton(rewarded, "CloseButton", {0.5f, 0.3f}, &AdDummyController::OnRewardedCloseButton);
    rewardedVideoPanel = Engine::Ref<Engine::SceneObject>(rewarded);
}

Engine::SceneObject& AdDummyController::MakePanel(const char* name) {
    Engine::SceneObject& root = GetSceneObject();
    Engine::SceneObject& panel = root.GetScene().CreateObject(name, &root.GetTransform());
    Stretch(Engine::RectTransform::Of(panel));
    // A full-screen image that catches touches, so nothing beneath the ad can be pressed.
    panel.AddComponent<Engine::Image>().SetRaycastTarget(true);
    panel.SetActive(false);
    return panel;
}

void AdDummyController::MakeButton(Engine::SceneObject& panel, const char* name, glm::vec2 anchor,
                                   void (AdDummyController::*onClick)()) {
    Engine::SceneObject& object = panel.GetScene().CreateObject(name, &panel.GetTransform());
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(BUTTON_SIZE);
    rect.SetAnchoredPosition({0.0f, 0.0f});
    object.AddComponent<Engine::Image>();
    const Engine::Ref<AdDummyController> self(this);
    object.AddComponent<Engine::Button>().onClick.Add([self, onClick] {
        if (AdDummyController* controller = self.Get())
            (controller->*onClick)();
    });
}

bool AdDummyController::IsShown(const Engine::Ref<Engine::SceneObject>& panel) {
    const Engine::SceneObject* object = panel.Get();
    return object != nullptr && object->ActiveSelf();
}

void AdDummyController::ShowPanel(const Engine::Ref<Engine::SceneObject>& panel) {
    if (Engine::SceneObject* object = panel.Get()) {
        object->SetActive(true);
        AdsManager::SetAdOnScreen(true);
    }
}

void AdDummyController::ClosePanel(const Engine::Ref<Engine::SceneObject>& panel) {
    if (!IsShown(panel))
        return;
    panel.Get()->SetActive(false);
    AdsManager::SetAdOnScreen(false);
    const AdType type =
        panel.Get() == rewardedVideoPanel.Get() ? AdType::RewardedVideo : AdType::Interstitial;
    AdsManager::OnProviderAdClosed(AdProvider::Dummy, type);
}

void AdDummyController::ShowBanner() {
    if (Engine::SceneObject* object = banner.Get())
        object->SetActive(true);
}

void AdDummyController::HideBanner() {
    if (Engine::SceneObject* object = banner.Get())
        object->SetActive(false);
}

void AdDummyController::ShowInterstitial() {
    ShowPanel(interstitialPanel);
}

void AdDummyController::ShowRewardedVideo() {
    ShowPanel(rewardedVideoPanel);
}

void AdDummyController::OnInterstitialCloseButton() {
    if (!IsShown(interstitialPanel))
        return;
    AdsManager::ExecuteInterstitialCallback(true);
    ClosePanel(interstitialPanel);
}

void AdDummyController::OnRewardButton() {
    if (!IsShown(rewardedVideoPanel))
        return;
    AdsManager::ExecuteRewardVideoCallback(true);
    ClosePanel(rewardedVideoPanel);
}

void AdDummyController::OnRewardedCloseButton() {
    if (!IsShown(rewardedVideoPanel))
        return;
    AdsManager::ExecuteRewardVideoCallback(false);
    ClosePanel(rewardedVideoPanel);
}

} // namespace Velora
