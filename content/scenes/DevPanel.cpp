/*
 * Hangs a column of square buttons under the scene's "UI" object, so the pages that create that
 * root must be built first. One table drives the layout and the behaviour: BuildDevPanel sizes the
 * panel from its length, and AddButton turns each row into an image, a click handler and a
 * caption. A click goes through the row's member pointer to the one UIDevPanel component on the
 * panel object.
 */
#include "content/scenes/DevPanel.h"

#include "engine/physics/LayerMask.h"
#include "engine/runtime/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/ui/mainmenu/UIDevPanel.h"

#include <array>
#include <memory>

namespace Velora::Tidewatch::Content {

namespace {
// Touch targets of at least 48 dp: 150 canvas units on the 1080-wide reference.
constexpr float BUTTON_SIZE = 150.0f;
constexpr float GAP = 20.0f;
constexpr float MARGIN = 40.0f;
constexpr float LABEL_SIZE = 40.0f;
// Below the middle of the screen, clear of the corner panels and the HUD's bottom buttons.
constexpr float PANEL_TOP = 0.62f;
// A developer's tool, not the game's: grey, so that it is never mistaken for a game control.
const Engine::Color BUTTON_COLOUR{0.25f, 0.25f, 0.28f, 0.85f};

// One row of the table. The action is a member pointer, not a bound call, so the table can be
// constexpr and the panel is supplied only at the click.
struct DevButton {
    const char* name;
    const char* label;
    void (UIDevPanel::*press)();
};
// Rows run from top to bottom; a new row makes the panel taller without other changes.
constexpr std::array BUTTONS{
    DevButton{"First Level", "|<", &UIDevPanel::FirstLevelButton},
    DevButton{"Previous Level", "<", &UIDevPanel::PrevLevelButton},
    DevButton{"Next Level", ">", &UIDevPanel::NextLevelButton},
    DevButton{"Hide", "X", &UIDevPanel::HideButton},
};

Engine::SceneObject& UIChild(Engine::SceneObject& parent, const char* name) {
    Engine::SceneObject& child = parent.GetScene().CreateObject(name, &parent.GetTransform());
    child.SetLayer(Engine::LayerMask::NameToLayer("UI"));
    return child;
}

// The distance top is measured downwards from the panel's upper edge, hence the minus sign where
// the position is set.
void AddButton(UIDevPanel& panel, const DevButton& button, float top,
               const std::shared_ptr<const Engine::Sprite>& shape) {
    Engine::SceneObject& object = UIChild(panel.GetSceneObject(), button.name);
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta({BUTTON_SIZE, BUTTON_SIZE});
    rect.SetAnchoredPosition({0.0f, -top});
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(shape);
    image.SetColor(BUTTON_COLOUR);
    // The row is copied into the handler, and the panel is held through a Ref that is checked at
    // each click, so a click does nothing once the panel is gone.
    object.AddComponent<Engine::Button>().onClick.Add([ref = Engine::Ref<UIDevPanel>(panel), button] {
        if (UIDevPanel* p = ref.Get())
            (p->*button.press)();
    });

    Engine::SceneObject& text = UIChild(object, "Label");
    Engine::RectTransform& textRect = Engine::RectTransform::Of(text);
    // Anchors on opposite corners with a zero size delta make the caption exactly as large as its
    // button.
    textRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    textRect.SetSizeDelta({0.0f, 0.0f});
    auto& caption = text.AddComponent<Engine::Text>();
    caption.SetText(button.label);
    caption.SetFontSize(LABEL_SIZE);
    caption.SetAlignment(Engine::TextAnchor::MiddleCenter);
    // The caption covers the whole button, so it must let touches through to the image beneath.
    caption.SetRaycastTarget(false);
}
} // namespace

void BuildDevPanel(Engine::Scene& scene) {
    Engine::SceneObject* root = scene.Find("UI");
    if (root == nullptr) {
        Engine::Log::Error("[Dev Panel]: the scene has no interface root");
        return;
    }
    Engine::SceneObject& object = UIChild(*root, "UIDevPanel");
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors({0.0f, PANEL_TOP}, {0.0f, PANEL_TOP});
    rect.SetPivot({0.0f, 1.0f});
    // The last button has no gap below it: 4 * (150 + 20) - 20 = 660 units.
    rect.SetSizeDelta({BUTTON_SIZE, static_cast<float>(BUTTONS.size()) * (BUTTON_SIZE + GAP) - GAP});
    rect.SetAnchoredPosition({MARGIN, 0.0f});
    auto& panel = object.AddComponent<UIDevPanel>();

    auto shape = std::make_shared<Engine::Sprite>();
    shape->name = "RoundedRect";
    shape->proceduralId = "RoundedRect";
    float top = 0.0f;
    for (const DevButton& button : BUTTONS) {
        AddButton(panel, button, top, shape);
        // The buttons start at 0, 170, 340 and 510, so the last one ends at 660, the panel's
        // height.
        top += BUTTON_SIZE + GAP;
    }
}

} // namespace Velora::Tidewatch::Content
