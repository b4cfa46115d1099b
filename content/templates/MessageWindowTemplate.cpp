#include "content/templates/MessageWindowTemplate.h"

#include "content/art/WindowColours.h"
#include "content/templates/WindowParts.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "velora/message/FloatingMessage.h"

namespace Velora::Tidewatch::Content {

namespace {
using namespace WindowParts;

// Over every page, the loading screen and the consent panel, under the ad stand-in's full-screen panels.
constexpr int SORTING_ORDER = 20000;
// In the lower third of the screen, clear of the bottom buttons.
constexpr glm::vec2 ANCHOR{0.5f, 0.28f};
constexpr float FONT_SIZE = 46.0f;
constexpr glm::vec2 TEXT_AREA{960.0f, 240.0f};
// The pill is at least 48 dp high (130 units on the 1080-wide reference) round one line of text.
constexpr glm::vec2 PADDING{96.0f, 90.0f};
// Until the first message sizes it, the panel fits one short line.
constexpr glm::vec2 FIRST_PANEL_SIZE{600.0f, 136.0f};
} // namespace

Engine::Template MessageWindowTemplate() {
    return {"Floating Message Canvas", [](Engine::SceneObject& root) {
                ScreenCanvas(root, SORTING_ORDER);
                auto& message = root.AddComponent<FloatingMessage>();

                Engine::SceneObject& window = Child(root, "Window");
                Stretch(window);
                auto& group = window.AddComponent<Engine::CanvasGroup>();

                // The panel is the message's pill; a tap on it dismisses the message like one on the text.
                Engine::Image& panel = Shape(window, "Panel", "Pill", WindowColours::MESSAGE_PANEL, ANCHOR,
                                             {0.0f, 0.0f}, FIRST_PANEL_SIZE);
                panel.SetRaycastTarget(true);
                const Engine::Ref<FloatingMessage> self(&message);
                panel.GetSceneObject().AddComponent<Engine::Button>().onClick.Add([self] {
                    if (FloatingMessage* shown = self.Get())
                        shown->OnPanelClick();
                });

                Engine::Text& text = Label(window, "Text", "", FONT_SIZE, WindowColours::MESSAGE_TEXT, ANCHOR,
                                           {0.0f, 0.0f}, TEXT_AREA);
                message.windowRectTransform = &Engine::RectTransform::Of(window);
                message.windowCanvasGroup = &group;
                message.floatingText = &text;
                message.panelImage = &panel;
                message.panelPadding = PADDING;
                window.SetActive(false);
            }};
}

} // namespace Velora::Tidewatch::Content
