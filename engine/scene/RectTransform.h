#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace Engine {

class Canvas;

/// Layout of an interface element inside its parent's rectangle: anchors (fractions of the parent's
/// rectangle), a pivot (the fraction of its own rectangle that sits at its Transform's origin), the
/// anchored position (the pivot's offset from the anchors' reference point) and the size delta (its size
/// beyond the span of the anchors).
///
/// The Transform stays the element's placement: the rectangle writes the Transform's local x and y from
/// the anchored position, and local z, rotation and scale are the Transform's own. A Transform moved
/// directly (a world move, a re-parent that keeps the world placement) is taken back as the anchored
/// position the next time the rectangle is read, so both views agree. A fresh rectangle starts at anchored
/// position zero. An element whose parent has no RectTransform is placed by its Transform alone.
/// The rectangle of a screen-space root canvas is the screen, in canvas units.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() : Component(LayoutRole::Rect) {}

    glm::vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(glm::vec2 value);
    glm::vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(glm::vec2 value);
    /// Sets both anchors at once.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return pivot; }
    void SetPivot(glm::vec2 value);
    glm::vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(glm::vec2 value);
    /// The pivot's offset from the anchors' reference point, in the parent's units.
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 value);
    /// The anchored position with the Transform's local z.
    glm::vec3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(glm::vec3 value);

    /// Sets the size along one axis, keeping the anchors: the size delta takes the difference.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the element to one edge of its parent, inset from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The rectangle in the element's own space, with the pivot at the origin.
    Engine::Rect Rect() const;
    /// The rectangle in the parent's space: own scale applied, rotation left out.
    Engine::Rect RectInParent() const;
    /// The corners in world space: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> WorldCorners() const;
    /// Bounds of the world corners in x and y; on a screen-space canvas these are screen pixels.
    Engine::Rect WorldRect() const;

    /// Lays the element out in its parent's rectangle (null when the parent has none), puts the Transform
    /// in place and returns the element's own rectangle. Layout walks call it from the top down.
    Engine::Rect Resolve(const Engine::Rect* parentRect) const;
    /// The same, for a walk that has already looked up the canvas on this object (null when none).
    Engine::Rect Resolve(const Engine::Rect* parentRect, const Canvas* ownCanvas) const;
    /// The parent's rectangle, resolved up the tree, or none when the parent has no RectTransform.
    std::optional<Engine::Rect> ResolveParent() const;

    /// The object's RectTransform, added when it has none.
    static RectTransform& Of(SceneObject& object);

private:
    static bool DrivesFromScreen(const Canvas* ownCanvas);
    Engine::Rect DriveFromScreen(const Canvas& canvas) const;
    template <class Change> void Edit(Change&& change);

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};
    // The anchored position is taken back from the Transform when something else moved it, which a read
    // may discover; hence mutable.
    mutable glm::vec2 anchoredPosition{0.0f};
    mutable glm::vec2 writtenLocal{0.0f};
    mutable bool placed = false;
};

} // namespace Engine
