#pragma once

#include "engine/math/MathUtils.h"
#include "engine/scene/Component.h"

namespace Engine {

class Canvas;
class RectTransform;

/// Base of everything drawn on a canvas: a colour, and whether the element catches touches. The element's
/// rectangle is its object's RectTransform (added when the element is created, if missing).
class Graphic : public Component {
public:
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    /// When false, touches pass through the element to whatever lies below.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value);

    /// The element's rectangle, or null before one is added.
    RectTransform* GetRectTransform() const;
    /// The nearest canvas above the element (its own object included), or null.
    Canvas* GetCanvas() const;
    /// Alpha of the enabled canvas groups above, multiplied; the colour's own alpha is not included.
    float InheritedAlpha() const;
    /// Live, under a live root canvas, and with no disabled canvas between: it would be drawn.
    bool IsDrawn() const;

protected:
    Graphic() : Component(LayoutRole::Graphic) {}
    void OnCreated() override;

private:
    Color color{1.0f};
    bool raycastTarget = true;
};

} // namespace Engine
