#include "content/templates/SettingsPanelTemplate.h"

#include "content/art/ProceduralSprite.h"
#include "content/settings/GameAdsSettings.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "velora/ads/AdsSettings.h"
#include "velora/settings/SettingsLinkButton.h"
#include "velora/settings/SettingsPanel.h"
#include "velora/settings/SettingsScaleAnimation.h"
#include "velora/settings/SettingsSoundToggleButton.h"
#include "velora/settings/SettingsVibrationToggleButton.h"

#include <memory>
#include <utility>

namespace Velora::Tidewatch::Content {

namespace {
// Every touch target at least 48 dp: 150 canvas units on the 1080-wide reference.
constexpr float BUTTON_SIZE = 150.0f;
constexpr float GAP = 20.0f;
constexpr float MARGIN = 40.0f;
constexpr float LABEL_SIZE = 30.0f;
const Engine::Color BUTTON_COLOUR{0.05f, 0.33f, 0.45f, 0.92f};

Engine::SceneObject& UIChild(Engine::SceneObject& parent, const char* name) {
    Engine::SceneObject& child = parent.GetScene().CreateObject(name, &parent.GetTransform());
    child.SetLayer(Engine::LayerMask::NameToLayer("UI"));
    return child;
}

// A square button hanging from the panel's top left corner, with a centred label.
Engine::SceneObject& SquareButton(Engine::SceneObject& panel, const char* name, const char* label,
                                  const std::shared_ptr<const Engine::Sprite>& shape) {
    Engine::SceneObject& object = UIChild(panel, name);
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta({BUTTON_SIZE, BUTTON_SIZE});
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(shape);
    image.SetColor(BUTTON_COLOUR);
    object.AddComponent<Engine::Button>();

    Engine::SceneObject& text = UIChild(object, "Label");
    Engine::RectTransform& textRect = Engine::RectTransform::Of(text);
    textRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    textRect.SetSizeDelta({0.0f, 0.0f});
    auto& caption = text.AddComponent<Engine::Text>();
    caption.SetText(label);
    caption.SetFontSize(LABEL_SIZE);
    caption.SetAlignment(Engine::TextAnchor::MiddleCenter);
    caption.SetRaycastTarget(false);
    return object;
}

template <class Toggle>
void AddToggle(SettingsPanel& panel, const char* name, const char* label,
               const std::shared_ptr<const Engine::Sprite>& on,
               const std::shared_ptr<const Engine::Sprite>& off) {
    Engine::SceneObject& object = SquareButton(panel.GetSceneObject(), name, label, on);
    auto& toggle = object.AddComponent<Toggle>();
    toggle.imageRef = object.GetComponent<Engine::Image>();
    toggle.activeSprite = on;
    toggle.disableSprite = off;
    panel.settingsButtonsInfo.push_back({toggle});
}

void AddLink(SettingsPanel& panel, const char* name, const char* label,
             const std::shared_ptr<const Engine::Sprite>& shape, std::string address) {
    Engine::SceneObject& object = SquareButton(panel.GetSceneObject(), name, label, shape);
    auto& link = object.AddComponent<SettingsLinkButton>();
    link.url = std::move(address);
    panel.settingsButtonsInfo.push_back({link});
}
} // namespace

Engine::Template SettingsPanelTemplate(std::string privacyAddress, std::string termsAddress) {
    return {"Settings Panel", [privacyAddress = std::move(privacyAddress),
                               termsAddress = std::move(termsAddress)](Engine::SceneObject& root) {
                root.SetLayer(Engine::LayerMask::NameToLayer("UI"));
                Engine::RectTransform& rect = Engine::RectTransform::Of(root);
                rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
                rect.SetPivot({0.0f, 1.0f});
                rect.SetSizeDelta({BUTTON_SIZE, BUTTON_SIZE});
                rect.SetAnchoredPosition({MARGIN, -MARGIN});

                auto& animation = root.AddComponent<SettingsScaleAnimation>();
                animation.elementDelay = 0.06f;
                animation.elementMovementDuration = 0.25f;
                auto& panel = root.AddComponent<SettingsPanel>();
                panel.settingsAnimation = animation;
                panel.mainRect.SetRectTransform(rect);
                panel.xPanelPosition = 0.0f;
                panel.yPanelPosition = -(BUTTON_SIZE + GAP);
                panel.elementSpace = BUTTON_SIZE + GAP;

                const auto disc = ProceduralSprite("Disc");
                const auto rounded = ProceduralSprite("RoundedRect");
                // The switched-off state is the same shape drawn as a ring: it reads without colour.
                const auto ring = ProceduralSprite("Ring");
                Engine::SceneObject& gear = SquareButton(root, "Settings Button", "MENU", disc);
                gear.GetComponent<Engine::Button>()->onClick.Add([ref = Engine::Ref<SettingsPanel>(panel)] {
                    if (SettingsPanel* p = ref.Get())
                        p->SettingsButton();
                });
                AddToggle<SettingsSoundToggleButton>(panel, "Sound", "SOUND", rounded, ring);
                AddToggle<SettingsVibrationToggleButton>(panel, "Vibration", "VIBRO", rounded, ring);
                AddLink(panel, "Privacy Policy", "PRIVACY", rounded, privacyAddress);
                AddLink(panel, "Terms of Use", "TERMS", rounded, termsAddress);
            }};
}

Engine::Template SettingsPanelTemplate() {
    const std::shared_ptr<AdsSettings> shipped = GameAdsSettings();
    return SettingsPanelTemplate(shipped->privacyLink, shipped->termsOfUseLink);
}

} // namespace Velora::Tidewatch::Content
