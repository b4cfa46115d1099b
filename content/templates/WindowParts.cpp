/*
 * Builds interface objects in code: a screen canvas, and the shapes, labels and panels that go on
 * it. Child gives each new object the UI layer and a RectTransform, Place or Stretch then sets its
 * rectangle, and the other functions add the graphic. Graphics made here refuse touches, except
 * for a rounded panel's invisible backing. Siblings are drawn in the order they are created, so
 * callers build from back to front.
 */
#include "content/templates/WindowParts.h"

#include "content/art/ProceduralSprite.h"
#include "content/templates/PortraitCanvasFit.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>

namespace Velora::Tidewatch::Content::WindowParts {

namespace {
// The renderer's rounded rectangle rounds its corners by this share of its shorter side.
constexpr float ROUNDED_RECT_RADIUS_SHARE = 0.2f;

// A piece of a rounded panel: an opaque image fixed to one edge band of its holder.
void PanelPiece(Engine::SceneObject& holder, std::string name, std::string_view picture,
                const Engine::Color& color, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                glm::vec2 sizeDelta) {
    // The position stays zero, so the pivot sits right on the anchored edge. Anchors that span the
    // width with a size delta of 0 give the holder's full width, while equal vertical anchors make
    // the delta's y the actual height.
    Engine::SceneObject& object = Child(holder, std::move(name));
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.SetSizeDelta(sizeDelta);
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(ProceduralSprite(picture));
    image.SetColor(color);
    image.SetRaycastTarget(false);
}
} // namespace

Engine::Canvas& ScreenCanvas(Engine::SceneObject& root, int sortingOrder) {
    root.SetLayer(Engine::LayerMask::NameToLayer("UI"));
    // Called for its effect, not its result: the root needs a RectTransform before the canvas
    // parts are added.
    Engine::RectTransform::Of(root);
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
    root.AddComponent<Engine::CanvasScaler>();
    root.AddComponent<Engine::GraphicRaycaster>();
    root.AddComponent<PortraitCanvasFit>();
    return canvas;
}

Engine::SceneObject& Child(Engine::SceneObject& parent, std::string name) {
    Engine::SceneObject& child = parent.GetScene().CreateObject(std::move(name), &parent.GetTransform());
    child.SetLayer(Engine::LayerMask::NameToLayer("UI"));
    Engine::RectTransform::Of(child);
    return child;
}

// Anchors in opposite corners with no size delta make the object fill its parent and follow it
// when it is resized. The pivot is left as it was.
Engine::RectTransform& Stretch(Engine::SceneObject& object) {
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// Both anchors are the same point, so size is the real size whatever the parent's. With the pivot
// in the middle, position is the offset of the object's centre: anchor (0.5, 0) and position (0,
// 36) put it 36 above the middle of the parent's lower edge.
Engine::RectTransform& Place(Engine::SceneObject& object, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size) {
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Engine::Image& Shape(Engine::SceneObject& parent, std::string name, std::string_view picture,
                     const Engine::Color& color, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Engine::SceneObject& object = Child(parent, std::move(name));
    Place(object, anchor, position, size);
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(ProceduralSprite(picture));
    image.SetColor(color);
    // Decoration must not take touches meant for a button or backing beneath it.
    image.SetRaycastTarget(false);
    return image;
}

Engine::Text& Label(Engine::SceneObject& parent, std::string name, std::string text, float fontSize,
                    const Engine::Color& color, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Engine::SceneObject& object = Child(parent, std::move(name));
    Place(object, anchor, position, size);
    auto& label = object.AddComponent<Engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(Engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    return label;
}

Engine::SceneObject& RoundedPanel(Engine::SceneObject& parent, std::string name, const Engine::Color& color,
                                  float cornerRadius, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    Engine::SceneObject& holder = Child(parent, std::move(name));
    Place(holder, anchor, position, size);
    auto& catcher = holder.AddComponent<Engine::Image>();
    // Invisible, but it catches touches over the panel's whole rectangle, since the pieces that
    // are drawn refuse them.
    catcher.SetColor(Engine::Color(0.0f));
    // Two rounded bands give the corners, a plain middle fills the gap between their rounded inner edges.
    // A panel lower than a band takes bands of its own height (and their smaller corners), so that
    // nothing is drawn outside its place.
    const float band = std::min(cornerRadius / ROUNDED_RECT_RADIUS_SHARE, size.y);
    // Worked back from the band, as the height may have limited it. A radius of 40 asks for bands
    // of 200: a panel 500 high gets them, while one 100 high takes bands of 100 and a radius of
    // 20. The radius comes out as asked only if the panel is at least as wide as a band, because
    // the share counts from the shorter side.
    cornerRadius = band * ROUNDED_RECT_RADIUS_SHARE;
    // The bands overlap the middle, and in a low panel each other, so the colour should be opaque;
    // a translucent one would look denser where they meet.
    PanelPiece(holder, "Top", "RoundedRect", color, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, band});
    PanelPiece(holder, "Bottom", "RoundedRect", color, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f},
               {0.0f, band});
    Engine::SceneObject& middle = Child(holder, "Middle");
    Engine::RectTransform& rect = Stretch(middle);
    // Pulls the middle in by one radius at the top and bottom, clear of the outer corners: 420
    // high in a panel of 500 with radius 40.
    rect.SetSizeDelta({0.0f, -2.0f * cornerRadius});
    auto& fill = middle.AddComponent<Engine::Image>();
    fill.SetColor(color);
    fill.SetRaycastTarget(false);
    return holder;
}

} // namespace Velora::Tidewatch::Content::WindowParts
