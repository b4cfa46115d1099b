#include "content/templates/AdVideoPanelTemplate.h"

#include "content/ads/AdVideoPanel.h"
#include "content/art/ProceduralSprite.h"
#include "content/art/SeaColours.h"
#include "content/templates/TemplateParts.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Velora::Tidewatch::Content {

namespace {
// Above the pages, the loading screen and the dummy provider's canvas: a video covers everything.
constexpr int SORTING_ORDER = 31000;
// Laid out on a portrait phone; the scale follows width and height alike, so a wide window keeps the
// close button and the labels at a readable size.
constexpr glm::vec2 REFERENCE{1080.0f, 1920.0f};
constexpr float MATCH = 0.5f;
// The horizon's height as a share of the screen.
constexpr float HORIZON = 0.46f;
// Every touch target at least 48 dp: 130 px on a 1080 px wide phone.
constexpr float CLOSE_SIZE = 150.0f;
constexpr float CLOSE_MARGIN = 40.0f;
constexpr float BADGE_HEIGHT = 120.0f;
constexpr float BAR_HEIGHT = 24.0f;

constexpr Engine::Color SKY{0.72f, 0.89f, 0.96f, 1.0f};
constexpr Engine::Color SUN{1.0f, 0.86f, 0.36f, 1.0f};
constexpr Engine::Color NAVY{0.05f, 0.16f, 0.26f, 0.88f};
constexpr Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color HULL{0.98f, 0.96f, 0.92f, 1.0f};
constexpr Engine::Color STRIPE{0.98f, 0.50f, 0.16f, 1.0f};
constexpr Engine::Color CABIN{0.98f, 0.62f, 0.22f, 1.0f};
constexpr Engine::Color BAR_BACK{1.0f, 1.0f, 1.0f, 0.3f};
constexpr Engine::Color BAR_FILL{1.0f, 0.84f, 0.22f, 1.0f};

// A child laid out between two anchors (stretched when they differ), offset and sized in canvas units.
Engine::SceneObject& Element(Engine::SceneObject& parent, std::string name, glm::vec2 anchorMin,
                             glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    Engine::SceneObject& object = TemplateParts::Child(parent, std::move(name));
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Engine::SceneObject& Stretched(Engine::SceneObject& parent, std::string name, glm::vec2 anchorMin,
                               glm::vec2 anchorMax) {
    return Element(parent, std::move(name), anchorMin, anchorMax, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
}

Engine::Image& Paint(Engine::SceneObject& object, std::string sprite, const Engine::Color& color,
                     bool catchesTouches = false) {
    auto& image = object.AddComponent<Engine::Image>();
    if (!sprite.empty())
        image.SetSprite(ProceduralSprite(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(catchesTouches);
    return image;
}

Engine::Text& Label(Engine::SceneObject& object, std::string text, float fontSize) {
    auto& label = object.AddComponent<Engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(Engine::TextAnchor::MiddleCenter);
    label.SetColor(WHITE);
    label.SetRaycastTarget(false);
    return label;
}

void BuildSea(Engine::SceneObject& root, AdVideoPanel& panel) {
    // The sky and the sun, the sea below the horizon with rows of foam drifting on it.
    Paint(Stretched(root, "Sky", {0.0f, HORIZON}, {1.0f, 1.0f}), "", SKY, true);
    Paint(Element(root, "Sun", {0.22f, 0.8f}, {0.22f, 0.8f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 220.0f}),
          "Disc", SUN);
    Paint(Stretched(root, "Sea", {0.0f, 0.0f}, {1.0f, HORIZON}), "", SeaColours::SEA, true);
    Paint(Stretched(root, "Deep", {0.0f, 0.0f}, {1.0f, HORIZON * 0.45f}), "", SeaColours::SEA_DEEP);
    Engine::SceneObject& waves = Stretched(root, "Waves", {0.0f, 0.0f}, {1.0f, HORIZON});
    constexpr int ROWS = 3;
    constexpr int CRESTS = 4;
    for (int row = 0; row < ROWS; ++row) {
        const float y = 0.84f - 0.24f * static_cast<float>(row);
        Engine::Color foam = SeaColours::FOAM;
        foam.w = 0.6f - 0.1f * static_cast<float>(row);
        // A row of short crests that drifts as one; every other row is shifted by half a gap.
        Engine::SceneObject& wave = Stretched(waves, "Wave" + std::to_string(row), {0.0f, y}, {1.0f, y});
        for (int crest = 0; crest < CRESTS; ++crest) {
            const float x = (static_cast<float>(crest) + (row % 2 == 0 ? 0.25f : 0.75f)) / CRESTS;
            Paint(Element(wave, "Crest", {x, 0.5f}, {x, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                          {170.0f + 30.0f * static_cast<float>(row), 22.0f}),
                  "Pill", foam);
        }
    }
    panel.waves = Engine::Ref<Engine::SceneObject>(waves);

    // The boat rides on the horizon: a white hull with an orange stripe and cabin.
    Engine::SceneObject& boat = Element(root, "Boat", {0.5f, HORIZON}, {0.5f, HORIZON}, {0.5f, 0.12f},
                                        {0.0f, 0.0f}, {360.0f, 200.0f});
    Paint(Element(boat, "Cabin", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f}, {-30.0f, 0.0f}, {150.0f, 90.0f}),
          "RoundedRect", CABIN);
    Paint(Element(boat, "Hull", {0.0f, 0.0f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}), "Pill",
          HULL);
    Paint(Element(boat, "Stripe", {0.08f, 0.2f}, {0.92f, 0.3f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}),
          "Pill", STRIPE);
    panel.boat = Engine::Ref<Engine::SceneObject>(boat);
}

void BuildControls(Engine::SceneObject& root, AdVideoPanel& panel) {
    // The countdown on a dark badge at the top centre.
    Engine::SceneObject& badge = Element(root, "Countdown", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f},
                                         {0.0f, -CLOSE_MARGIN - 15.0f}, {480.0f, BADGE_HEIGHT});
    Paint(badge, "Pill", NAVY);
    panel.countdownText = Engine::Ref<Engine::Text>(
        Label(Stretched(badge, "Text", {0.0f, 0.0f}, {1.0f, 1.0f}), AdVideoPanel::CountdownText(0.0), 56.0f));

    Engine::SceneObject& tag = Element(root, "AdTag", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f},
                                       {CLOSE_MARGIN, -CLOSE_MARGIN - 35.0f}, {130.0f, 80.0f});
    Paint(tag, "RoundedRect", NAVY);
    Label(Stretched(tag, "Text", {0.0f, 0.0f}, {1.0f, 1.0f}), "Ad", 44.0f);

    // Available from the first frame: closing early forgoes the reward.
    Engine::SceneObject& close = Element(root, "CloseButton", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f},
                                         {-CLOSE_MARGIN, -CLOSE_MARGIN}, {CLOSE_SIZE, CLOSE_SIZE});
    Paint(close, "Disc", NAVY, true);
    Paint(Element(close, "Cross", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {70.0f, 70.0f}),
          "Cross", WHITE);
    panel.closeButton = Engine::Ref<Engine::Button>(close.AddComponent<Engine::Button>());

    Engine::SceneObject& hint =
        Element(root, "Hint", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 90.0f}, {0.0f, 90.0f});
    Label(hint, "Watch to the end for your reward", 44.0f);

    Engine::SceneObject& bar = Element(root, "Progress", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f},
                                       {0.0f, 40.0f}, {-2.0f * CLOSE_MARGIN, BAR_HEIGHT});
    Paint(bar, "Pill", BAR_BACK);
    Engine::Image& fill = Paint(Stretched(bar, "Fill", {0.0f, 0.0f}, {1.0f, 1.0f}), "Pill", BAR_FILL);
    fill.SetType(Engine::Image::Type::Filled);
    fill.SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill.SetFillOrigin(Engine::Image::OriginHorizontal::Left);
    fill.SetFillAmount(0.0f);
    panel.progressBar = Engine::Ref<Engine::Image>(fill);
}
} // namespace

Engine::Template AdVideoPanelTemplate() {
    return {"AdVideoPanel", [](Engine::SceneObject& root) {
                Engine::RectTransform& rect = Engine::RectTransform::Of(root);
                rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
                rect.SetSizeDelta({0.0f, 0.0f});
                auto& canvas = root.AddComponent<Engine::Canvas>();
                canvas.SetOverrideSorting(true);
                canvas.SetSortingOrder(SORTING_ORDER);
                auto& scaler = root.AddComponent<Engine::CanvasScaler>();
                scaler.SetReferenceResolution(REFERENCE);
                scaler.SetMatchWidthOrHeight(MATCH);
                root.AddComponent<Engine::GraphicRaycaster>();
                auto& panel = root.AddComponent<AdVideoPanel>();
                BuildSea(root, panel);
                BuildControls(root, panel);
            }};
}

} // namespace Velora::Tidewatch::Content
