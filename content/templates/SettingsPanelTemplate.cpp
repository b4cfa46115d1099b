/*
 * Builds the settings corner as a tree of objects: a root carrying the panel and its scale
 * animation, with round buttons as its children. The toggles and links are entered in the panel's
 * settingsButtonsInfo in the order they are added, while the gear only calls the panel when
 * clicked. A button's place here is only its starting place, since the panel receives the first
 * position and the spacing as numbers. Both are derived from the button size and the gap, so these
 * constants can be changed together without touching the builder.
 */
#include "content/templates/SettingsPanelTemplate.h"

#include "content/art/IconSprites.h"
#include "content/art/ProceduralSprite.h"
#include "content/settings/GameAdsSettings.h"
#include "content/templates/WindowParts.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "velora/ads/AdsSettings.h"
#include "velora/settings/SettingsColourBlindToggleButton.h"
#include "velora/settings/SettingsLinkButton.h"
#include "velora/settings/SettingsPanel.h"
#include "velora/settings/SettingsScaleAnimation.h"
#include "velora/settings/SettingsSoundToggleButton.h"
#include "velora/settings/SettingsVibrationToggleButton.h"
#include "velora/ui/PressedScale.h"

#include <memory>
#include <utility>

namespace Velora::Tidewatch::Content {

namespace {
using namespace WindowParts;

// Every touch target at least 48 dp: 150 canvas units on the 1080-wide reference. The look is the main
// menu's side buttons: a dark disc with a white icon that shrinks under the finger.
constexpr float BUTTON_SIZE = 150.0f;
// Half the diagonal of a 96 square is about 68, less than the 75 of half a button, so even the
// icon's corners stay on the disc.
constexpr float ICON_SIZE = 96.0f;
constexpr float GAP = 20.0f;
constexpr float MARGIN = 40.0f;
// The two links share one icon: a caption under it tells them apart.
constexpr float LINK_ICON_SIZE = 72.0f;
constexpr float CAPTION_SIZE = 28.0f;
const Engine::Color BUTTON_FILL{0.04f, 0.18f, 0.27f, 0.9f};
const Engine::Color ICON_COLOUR{1.0f, 1.0f, 1.0f, 1.0f};

// A round button hanging from the panel's top left corner.
Engine::SceneObject& RoundButton(Engine::SceneObject& panel, const char* name) {
    Engine::SceneObject& object = Child(panel, name);
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    // Pivoted at its centre so that it shrinks under the finger and pops in about its middle.
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    // The centre lies half a button right of and below the corner, at (75, -75), so the button
    // covers exactly the root's 150 by 150 square.
    rect.SetAnchoredPosition({BUTTON_SIZE * 0.5f, -BUTTON_SIZE * 0.5f});
    rect.SetSizeDelta({BUTTON_SIZE, BUTTON_SIZE});
    auto& disc = object.AddComponent<Engine::Image>();
    disc.SetSprite(ProceduralSprite("Disc"));
    disc.SetColor(BUTTON_FILL);
    object.AddComponent<Engine::Button>();
    object.AddComponent<PressedScale>();
    return object;
}

// Returns the image so that a toggle can keep it and swap its picture. Shape turns off its raycast
// target, which leaves touches to the disc behind it.
Engine::Image& CentredIcon(Engine::SceneObject& button, const char* icon) {
    return Shape(button, "Icon", icon, ICON_COLOUR, {0.5f, 0.5f}, {0.0f, 0.0f}, {ICON_SIZE, ICON_SIZE});
}

// Toggle can be any component with imageRef, activeSprite and disableSprite that
// settingsButtonsInfo accepts. The "on" picture is also the icon's first one, until the woken
// toggle picks its own.
template <class Toggle>
void AddToggle(SettingsPanel& panel, const char* name, const char* on, const char* off) {
    Engine::SceneObject& object = RoundButton(panel.GetSceneObject(), name);
    // Woken only once its pictures are set, so that it shows the stored state from the start.
    object.SetActive(false);
    auto& toggle = object.AddComponent<Toggle>();
    toggle.imageRef = CentredIcon(object, on);
    toggle.activeSprite = ProceduralSprite(on);
    toggle.disableSprite = ProceduralSprite(off);
    object.SetActive(true);
    // Entries go in by order of call, so the calls in the builder set the order of the list.
    panel.settingsButtonsInfo.push_back({toggle});
}

void AddLink(SettingsPanel& panel, const char* name, const char* caption, std::string address) {
    Engine::SceneObject& object = RoundButton(panel.GetSceneObject(), name);
    // The icon is raised by 16 and spans -20 to 52 about the button's middle. The caption, 39.2
    // high and centred at -40, spans -59.6 to -20.4, so the two just clear each other. Changing
    // either size means working out both offsets again.
    Shape(object, "Icon", IconSprites::LINK, ICON_COLOUR, {0.5f, 0.5f}, {0.0f, 16.0f},
          {LINK_ICON_SIZE, LINK_ICON_SIZE});
    Label(object, "Caption", caption, CAPTION_SIZE, ICON_COLOUR, {0.5f, 0.5f}, {0.0f, -40.0f},
          {BUTTON_SIZE, CAPTION_SIZE * 1.4f});
    auto& link = object.AddComponent<SettingsLinkButton>();
    link.url = std::move(address);
    panel.settingsButtonsInfo.push_back({link});
}
} // namespace

Engine::Template SettingsPanelTemplate(std::string privacyAddress, std::string termsAddress) {
    // The addresses are moved into the template, so it does not depend on the caller's strings.
    // Each build copies them from there, which lets one template be built more than once.
    return {"Settings Panel", [privacyAddress = std::move(privacyAddress),
                               termsAddress = std::move(termsAddress)](Engine::SceneObject& root) {
                root.SetLayer(Engine::LayerMask::NameToLayer("UI"));
                Engine::RectTransform& rect = Engine::RectTransform::Of(root);
                rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
                // With the pivot in the top left corner, the anchored position is that corner's
                // own offset from the parent's corner: 40 to the right and 40 down.
                rect.SetPivot({0.0f, 1.0f});
                rect.SetSizeDelta({BUTTON_SIZE, BUTTON_SIZE});
                rect.SetAnchoredPosition({MARGIN, -MARGIN});

                auto& animation = root.AddComponent<SettingsScaleAnimation>();
                animation.elementDelay = 0.06f;
                animation.elementMovementDuration = 0.25f;
                auto& panel = root.AddComponent<SettingsPanel>();
                panel.settingsAnimation = animation;
                panel.mainRect.SetRectTransform(rect);
                panel.xPanelPosition = BUTTON_SIZE * 0.5f;
                // Centre of the first place below the gear: the gear takes 150, the gap 20 and
                // half a button 75, which gives -245. The spacing of 170 is a button plus the same
                // gap.
                panel.yPanelPosition = -(BUTTON_SIZE * 1.5f + GAP);
                panel.elementSpace = BUTTON_SIZE + GAP;

                // Unlike the toggles and links, the gear is not entered in settingsButtonsInfo.
                Engine::SceneObject& gear = RoundButton(root, "Settings Button");
                CentredIcon(gear, IconSprites::SETTINGS);
                // The callback holds a Ref and looks the panel up at each click, so a click after
                // the panel is gone does nothing.
                gear.GetComponent<Engine::Button>()->onClick.Add([ref = Engine::Ref<SettingsPanel>(panel)] {
                    if (SettingsPanel* p = ref.Get())
                        p->SettingsButton();
                });
                AddToggle<SettingsSoundToggleButton>(panel, "Sound", IconSprites::SOUND_ON,
                                                     IconSprites::SOUND_OFF);
                AddToggle<SettingsVibrationToggleButton>(panel, "Vibration", IconSprites::VIBRATION_ON,
                                                         IconSprites::VIBRATION_OFF);
                // For this switch "on" means the colour-blind palette, so the safe palette's icon
                // is the active picture.
                AddToggle<SettingsColourBlindToggleButton>(
                    panel, "Colour Blind Palette", IconSprites::PALETTE_SAFE, IconSprites::PALETTE_DEFAULT);
                AddLink(panel, "Privacy Policy", "Privacy", privacyAddress);
                AddLink(panel, "Terms of Use", "Terms", termsAddress);
            }};
}

Engine::Template SettingsPanelTemplate() {
    // Holding the shared pointer here keeps the settings alive while the two links are copied out
    // of them.
    const std::shared_ptr<AdsSettings> shipped = GameAdsSettings();
    return SettingsPanelTemplate(shipped->privacyLink, shipped->termsOfUseLink);
}

} // namespace Velora::Tidewatch::Content
