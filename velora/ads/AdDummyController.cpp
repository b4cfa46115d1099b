/*
 * Builds test ads as plain UI under one canvas and turns button presses into ad results. Init
 * creates a banner strip and two full-screen panels, all hidden, and keeps references to them; the
 * show methods only switch them on. A full-screen panel also raises the ads manager's on-screen
 * flag. A press on one of its buttons first sends the result to the manager, then closes the
 * panel, which clears the flag and reports the close.
 */
#include "velora/ads/AdDummyController.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "velora/ads/AdsManager.h"

namespace Velora {

namespace {
// Laid out in units of a 1080 x 1920 portrait screen; buttons stay above 48 dp (130 px at 1080 wide).
constexpr glm::vec2 REFERENCE{1080.0f, 1920.0f};
constexpr glm::vec2 BUTTON_SIZE{460.0f, 150.0f};
constexpr glm::vec2 CARD_SIZE{800.0f, 760.0f};
// Heights above the screen's centre: the card, and the two buttons on it.
constexpr float CARD_Y = -20.0f;
// Buttons are children of the panel, not of the card, so these heights count from the screen's
// centre. With centred pivots the upper one spans -115 to 35 and the lower one -305 to -155, which
// leaves a gap of 40 and keeps both on the card, which spans -400 to 360.
constexpr float UPPER_BUTTON_Y = -40.0f;
constexpr float LOWER_BUTTON_Y = -230.0f;
// A dark veil over the game, a light card on it, a green button that grants and a grey one that does not.
constexpr glm::vec4 VEIL{0.02f, 0.08f, 0.14f, 0.85f};
constexpr glm::vec4 CARD{0.97f, 0.98f, 1.0f, 1.0f};
constexpr glm::vec4 INK{0.08f, 0.16f, 0.24f, 1.0f};
constexpr glm::vec4 REWARD_GREEN{0.22f, 0.66f, 0.36f, 1.0f};
constexpr glm::vec4 CLOSE_GREY{0.42f, 0.48f, 0.55f, 1.0f};
constexpr glm::vec4 BANNER_BLUE{0.16f, 0.30f, 0.46f, 1.0f};
constexpr glm::vec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// Loads no image: the sprite is described by its size and a procedural id equal to its name. Each
// call makes a new one.
std::shared_ptr<const Engine::Sprite> Rounded() {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = "RoundedRect";
    sprite->size = glm::ivec2(128, 128);
    sprite->proceduralId = sprite->name;
    return sprite;
}

// Adds a text that fills its parent, so the parent's rectangle alone decides where the words are
// centred.
Engine::Text& Label(Engine::SceneObject& parent, const char* text, float fontSize, const glm::vec4& colour) {
    Engine::SceneObject& object = parent.GetScene().CreateObject("Label", &parent.GetTransform());
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& label = object.AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(Engine::TextAnchor::MiddleCenter);
    label.SetColor(colour);
    // The text must not take touches itself, or it would cover the button image beneath it.
    label.SetRaycastTarget(false);
    return label;
}

// Anchors on the parent's corners with a zero size delta make the rectangle follow the parent at
// any size.
void Stretch(Engine::RectTransform& rect) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}
} // namespace

// Completes the canvas, then builds the strip and panels. Canvas parts that the object already has
// are reused, but the strip and panels are created on every call, so call it once per object.
void AdDummyController::Init(std::shared_ptr<const AdsSettings> settings) {
    Engine::SceneObject& root = GetSceneObject();
    Engine::Runtime::Get().Scenes().DontDestroyOnLoad(root);
    Stretch(Engine::RectTransform::Of(root));
    Engine::Canvas* canvas = root.GetComponent<Engine::Canvas>();
    if (canvas == nullptr)
        canvas = &root.AddComponent<Engine::Canvas>();
    // Applied to an existing canvas as well, so the ads' draw order does not depend on how the
    // template was set up.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(SORTING_ORDER);
    // A scaler that is already there keeps its own settings; only a new one gets the reference
    // resolution that the sizes above are laid out for.
    if (root.GetComponent<Engine::CanvasScaler>() == nullptr) {
        auto& scaler = root.AddComponent<Engine::CanvasScaler>();
        scaler.SetReferenceResolution(REFERENCE);
        scaler.SetMatchWidthOrHeight(0.5f);
    }
    if (root.GetComponent<Engine::GraphicRaycaster>() == nullptr)
        root.AddComponent<Engine::GraphicRaycaster>();

    Engine::SceneObject& strip = root.GetScene().CreateObject("Banner", &root.GetTransform());
    Engine::RectTransform& stripRect = Engine::RectTransform::Of(strip);
    // Without settings the strip goes to the bottom.
    const bool top = settings && settings->dummyContainer.bannerPosition == BannerPosition::Top;
    const float edge = top ? 1.0f : 0.0f;
    // Pivot and anchors share the same edge, so the strip grows inwards from it. At the top, edge
    // is 1 and the strip hangs 150 units down; at the bottom, edge is 0 and it rises by 150.
    stripRect.SetPivot({0.5f, edge});
    stripRect.SetAnchors({0.0f, edge}, {1.0f, edge});
    stripRect.SetSizeDelta({0.0f, BANNER_HEIGHT});
    stripRect.SetAnchoredPosition({0.0f, 0.0f});
    strip.AddComponent<Engine::Image>().SetColor(BANNER_BLUE);
    Label(strip, "Test banner", 48.0f, WHITE);
    strip.SetActive(false);
    banner = Engine::Ref<Engine::SceneObject>(strip);

    Engine::SceneObject& interstitial = MakePanel("Interstitial", "Test interstitial");
    MakeButton(interstitial, "CloseButton", "Close", UPPER_BUTTON_Y, CLOSE_GREY,
               &AdDummyController::OnInterstitialCloseButton);
    interstitialPanel = Engine::Ref<Engine::SceneObject>(interstitial);

    Engine::SceneObject& rewarded = MakePanel("RewardedVideo", "Test rewarded video");
    MakeButton(rewarded, "RewardButton", "Get reward", UPPER_BUTTON_Y, REWARD_GREEN,
               &AdDummyController::OnRewardButton);
    MakeButton(rewarded, "CloseButton", "Close", LOWER_BUTTON_Y, CLOSE_GREY,
               &AdDummyController::OnRewardedCloseButton);
    rewardedVideoPanel = Engine::Ref<Engine::SceneObject>(rewarded);
}

// Returns the panel already hidden. Buttons added to it afterwards stay active themselves and
// appear and vanish with it.
Engine::SceneObject& AdDummyController::MakePanel(const char* name, const char* title) {
    Engine::SceneObject& root = GetSceneObject();
    Engine::SceneObject& panel = root.GetScene().CreateObject(name, &root.GetTransform());
    Stretch(Engine::RectTransform::Of(panel));
    // A full-screen image that catches touches, so nothing beneath the ad can be pressed.
    auto& veil = panel.AddComponent<Engine::Image>();
    veil.SetColor(VEIL);
    veil.SetRaycastTarget(true);
    // The card the buttons sit on, with the title at its top.
    Engine::SceneObject& card = panel.GetScene().CreateObject("Card", &panel.GetTransform());
    Engine::RectTransform& cardRect = Engine::RectTransform::Of(card);
    cardRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    cardRect.SetSizeDelta(CARD_SIZE);
    cardRect.SetAnchoredPosition({0.0f, CARD_Y});
    auto& cardImage = card.AddComponent<Engine::Image>();
    cardImage.SetSprite(Rounded());
    cardImage.SetColor(CARD);
    Engine::SceneObject& heading = card.GetScene().CreateObject("Title", &card.GetTransform());
    Engine::RectTransform& headingRect = Engine::RectTransform::Of(heading);
    headingRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    headingRect.SetPivot({0.5f, 1.0f});
    headingRect.SetSizeDelta({0.0f, 260.0f});
    Label(heading, title, 60.0f, INK);
    Engine::SceneObject& note = card.GetScene().CreateObject("Note", &card.GetTransform());
    Engine::RectTransform& noteRect = Engine::RectTransform::Of(note);
    noteRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    noteRect.SetPivot({0.5f, 1.0f});
    noteRect.SetSizeDelta({0.0f, 120.0f});
    // Measured from the card's top at 360, the note runs from 160 down to 40 above the screen's
    // centre, just clear of the upper button's top at 35.
    noteRect.SetAnchoredPosition({0.0f, -200.0f});
    Label(note, "No ad network: this panel stands in", 40.0f, CLOSE_GREY);
    panel.SetActive(false);
    return panel;
}

// Places a button at height y from the panel's centre and ties it to a member function of this
// controller.
void AdDummyController::MakeButton(Engine::SceneObject& panel, const char* name, const char* label, float y,
                                   const glm::vec4& colour, void (AdDummyController::*onClick)()) {
    Engine::SceneObject& object = panel.GetScene().CreateObject(name, &panel.GetTransform());
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(BUTTON_SIZE);
    rect.SetAnchoredPosition({0.0f, y});
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(Rounded());
    image.SetColor(colour);
    Label(object, label, 56.0f, WHITE);
    // The handler holds a reference that is looked up on each press, so a press after the
    // controller is gone does nothing.
    const Engine::Ref<AdDummyController> self(this);
    object.AddComponent<Engine::Button>().onClick.Add([self, onClick] {
        if (AdDummyController* controller = self.Get())
            (controller->*onClick)();
    });
}

// Reads the panel's own active flag; a panel that no longer exists counts as not shown.
bool AdDummyController::IsShown(const Engine::Ref<Engine::SceneObject>& panel) {
    const Engine::SceneObject* object = panel.Get();
    return object != nullptr && object->ActiveSelf();
}

// The flag is raised only when there is a panel to show, since only closing that panel would clear
// it again.
void AdDummyController::ShowPanel(const Engine::Ref<Engine::SceneObject>& panel) {
    if (Engine::SceneObject* object = panel.Get()) {
        object->SetActive(true);
        AdsManager::SetAdOnScreen(true);
    }
}

// Does nothing unless the panel is up, so one show gives at most one close report. The panel is
// hidden and the flag cleared before the report, so code that runs in response already finds the
// ad gone.
void AdDummyController::ClosePanel(const Engine::Ref<Engine::SceneObject>& panel) {
    if (!IsShown(panel))
        return;
    panel.Get()->SetActive(false);
    AdsManager::SetAdOnScreen(false);
    // The type comes from comparing objects: the rewarded panel gives RewardedVideo, any other
    // panel Interstitial.
    const AdType type =
        panel.Get() == rewardedVideoPanel.Get() ? AdType::RewardedVideo : AdType::Interstitial;
    AdsManager::OnProviderAdClosed(AdProvider::Dummy, type);
}

// The banner leaves the on-screen flag alone, as it covers only a strip of the game.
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

// The result goes out while the panel is still up, so the manager gets it before the close report.
// The check at the top drops calls made when no interstitial is shown.
void AdDummyController::OnInterstitialCloseButton() {
    if (!IsShown(interstitialPanel))
        return;
    AdsManager::ExecuteInterstitialCallback(true);
    ClosePanel(interstitialPanel);
}

// The check keeps a call on a hidden panel from granting a reward; closing the panel then blocks a
// second one.
void AdDummyController::OnRewardButton() {
    if (!IsShown(rewardedVideoPanel))
        return;
    AdsManager::ExecuteRewardVideoCallback(true);
    ClosePanel(rewardedVideoPanel);
}

// Answers false rather than staying silent, so the show still gets its result when the reward is
// declined.
void AdDummyController::OnRewardedCloseButton() {
    if (!IsShown(rewardedVideoPanel))
        return;
    AdsManager::ExecuteRewardVideoCallback(false);
    ClosePanel(rewardedVideoPanel);
}

} // namespace Velora
