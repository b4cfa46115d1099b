/*
 * Builds the consent window as a template: a screen canvas with a GDPRPanel on its root, a shade
 * over the whole screen, and a rounded panel with a title, lines of text and three buttons. The
 * GDPRPanel is added before the buttons because each of them is bound to one of its operations. A
 * click goes from the button through a checked reference to that operation; nothing here decides
 * what consent means.
 */
#include "content/templates/ConsentPanelTemplate.h"

#include "content/art/WindowColours.h"
#include "content/templates/WindowParts.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "velora/ads/GDPRPanel.h"
#include "velora/loading/LoadingGraphics.h"

#include <array>
#include <optional>
#include <string>

namespace Velora::Tidewatch::Content {

namespace {
using Colours = WindowColours;
using namespace WindowParts;

// Above the loading screen, which is up while the answer is awaited.
constexpr int SORTING_ORDER = LoadingGraphics::SORTING_ORDER + 1;
// On the 1080-wide reference this leaves 70 units free at either side.
constexpr glm::vec2 PANEL_SIZE{940.0f, 1060.0f};
constexpr float CORNER_RADIUS = 56.0f;
constexpr float TITLE_SIZE = 68.0f;
constexpr float BODY_SIZE = 40.0f;
constexpr float BODY_LINE = 58.0f;
constexpr float LINK_SIZE = 38.0f;
// Every button is at least 48 dp high (130 units on the 1080-wide reference).
constexpr glm::vec2 LINK_BUTTON{400.0f, 130.0f};
// The width of the rim left around a link's fill: a 400 x 130 pill gets a fill of 384 x 114, which
// is 8 units smaller on each side.
constexpr float LINK_OUTLINE = 8.0f;
constexpr glm::vec2 ACCEPT_BUTTON{760.0f, 160.0f};
constexpr float ACCEPT_SIZE = 64.0f;

// Lines are broken by hand, one label each, so a changed text must be split again to fit the
// 880-wide labels. Keep the array's size equal to the number of lines: a missing entry would be a
// null pointer.
constexpr std::array<const char*, 5> BODY{
    "Tidewatch is free to play thanks to ads.", "With your OK, our ad partner may use",
    "your device's advertising identifier",     "to show ads that suit you. Read how in",
    "our Terms of Use and Privacy Policy.",
};

// A pill button of the panel with a label, calling the panel's operation on a click; with a fill colour,
// the pill is an outline of that colour's inside.
Engine::Button& PanelButton(Engine::SceneObject& panel, std::string name, const Engine::Color& color,
                            std::optional<Engine::Color> fill, glm::vec2 position, glm::vec2 size,
                            std::string label, float fontSize, const Engine::Color& labelColor,
                            GDPRPanel& consent, void (GDPRPanel::*operation)()) {
    Engine::Image& face = Shape(panel, std::move(name), "Pill", color, {0.5f, 0.5f}, position, size);
    // The face is what receives the touch, so it has to be a raycast target for the button to be
    // clicked.
    face.SetRaycastTarget(true);
    Engine::SceneObject& object = face.GetSceneObject();
    if (fill)
        Shape(object, "Fill", "Pill", *fill, {0.5f, 0.5f}, {0.0f, 0.0f}, size - 2.0f * LINK_OUTLINE);
    // Made after the fill so that the text lies over it.
    Label(object, "Label", std::move(label), fontSize, labelColor, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    auto& button = object.AddComponent<Engine::Button>();
    // The click handler outlives this call, so it holds a Ref by value rather than the reference
    // passed in. The Ref is asked at each click, and when it yields null the click does nothing.
    const Engine::Ref<GDPRPanel> owner(&consent);
    button.onClick.Add([owner, operation] {
        if (GDPRPanel* target = owner.Get())
            (target->*operation)();
    });
    return button;
}
} // namespace

Engine::Template ConsentPanelTemplate() {
    return {"Consent Panel", [](Engine::SceneObject& root) {
                ScreenCanvas(root, SORTING_ORDER);
                auto& consent = root.AddComponent<GDPRPanel>();

                // The shade over the loading screen takes every touch that misses the panel.
                Engine::SceneObject& shadeObject = Child(root, "Shade");
                // Made before the panel, so that the panel and its buttons lie over the shade.
                Stretch(shadeObject);
                shadeObject.AddComponent<Engine::Image>().SetColor(Colours::SHADE);

                Engine::SceneObject& panel = RoundedPanel(root, "Panel", Colours::PANEL, CORNER_RADIUS,
                                                          {0.5f, 0.5f}, {0.0f, 0.0f}, PANEL_SIZE);
                const glm::vec2 top{0.5f, 1.0f};
                Label(panel, "Title", "Before you set sail", TITLE_SIZE, Colours::PANEL_TITLE, top,
                      {0.0f, -120.0f}, {860.0f, 100.0f});
                // Each line sits BODY_LINE below the one before: the first at -250, the second at
                // -308, the fifth at -482. A sixth would land at -540 and come close to the link
                // buttons.
                for (size_t i = 0; i < BODY.size(); ++i)
                    Label(panel, "Body", BODY[i], BODY_SIZE, Colours::PANEL_TEXT, top,
                          {0.0f, -250.0f - BODY_LINE * static_cast<float>(i)}, {880.0f, BODY_LINE});

                // Half a button plus 15 gives 215, so the two links stand side by side with a gap
                // of 30 between them and reach 415 from the middle, inside the panel's half width
                // of 470.
                const float linkX = LINK_BUTTON.x * 0.5f + 15.0f;
                PanelButton(panel, "Terms Of Use", Colours::LINK, Colours::LINK_FILL, {-linkX, -110.0f},
                            LINK_BUTTON, "Terms of Use", LINK_SIZE, Colours::LINK, consent,
                            &GDPRPanel::OpenTermsOfUse);
                PanelButton(panel, "Privacy Policy", Colours::LINK, Colours::LINK_FILL, {linkX, -110.0f},
                            LINK_BUTTON, "Privacy Policy", LINK_SIZE, Colours::LINK, consent,
                            &GDPRPanel::OpenPrivacyPolicy);
                // No fill colour makes this a solid pill, which sets it apart from the outlined
                // links. Its lower edge is at -450, 80 units above the panel's bottom.
                PanelButton(panel, "Accept", Colours::ACCEPT, std::nullopt, {0.0f, -370.0f}, ACCEPT_BUTTON,
                            "Accept", ACCEPT_SIZE, Colours::ACCEPT_TEXT, consent, &GDPRPanel::Accept);
            }};
}

} // namespace Velora::Tidewatch::Content
