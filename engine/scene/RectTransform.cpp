/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and keeps it in step
 * with the Transform's local x and y. Reads and edits find the parent's rectangle by recursing
 * through ResolveParent, then pass it to Resolve, which may write the Transform even from a const
 * method. The last x and y written are remembered, so a different value on the Transform reveals a
 * move made elsewhere. A root overlay canvas bypasses the anchors and is fitted to the screen.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <glm/mat4x4.hpp>
#include <iterator>

namespace Engine {

namespace {

glm::vec2 XY(const glm::vec3& v) {
    return {v.x, v.y};
}

} // namespace

template <class Change> void RectTransform::Edit(Change&& change) {
    const std::optional<Engine::Rect> parent = ResolveParent();
    const Engine::Rect* parentRect = parent ? &*parent : nullptr;
    // Take back any direct Transform move first, so the change applies to the current placement.
    Resolve(parentRect);
    const glm::vec2 before[] = {anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition};
    change();
    const glm::vec2 after[] = {anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition};
    // An edit that leaves all five values equal sends no layout notice.
    if (!std::equal(std::begin(before), std::end(before), std::begin(after)))
        GetTransform().NoteLayoutChange();
    // The first Resolve left the Transform matching writtenLocal, so this one adopts nothing and
    // writes the edited placement out.
    Resolve(parentRect);
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    Edit([&] { anchorMin = value; });
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    Edit([&] { anchorMax = value; });
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Edit([&] {
        anchorMin = min;
        anchorMax = max;
    });
}

void RectTransform::SetPivot(glm::vec2 value) {
    Edit([&] { pivot = value; });
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    Edit([&] { sizeDelta = value; });
}

glm::vec2 RectTransform::AnchoredPosition() const {
    const std::optional<Engine::Rect> parent = ResolveParent();
    Resolve(parent ? &*parent : nullptr);
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    Edit([&] { anchoredPosition = value; });
}

glm::vec3 RectTransform::AnchoredPosition3D() const {
    return {AnchoredPosition(), GetTransform().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(glm::vec3 value) {
    SetAnchoredPosition(XY(value));
    Transform& t = GetTransform();
    // Local x and y are read back after the anchored position was applied, so only z changes and
    // the next Resolve sees no outside move.
    t.SetLocalPosition({t.LocalPosition().x, t.LocalPosition().y, value.z});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const std::optional<Engine::Rect> parent = ResolveParent();
    const glm::vec2 parentSize = parent ? parent->size : glm::vec2(0.0f);
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // Solves the size formula in Resolve for the size delta. With a parent 800 wide and anchors
    // 0.25 to 0.5, the span is 200, so a requested 300 stores 100. Without a parent rectangle the
    // span is zero and the delta is the size itself.
    Edit([&] { sizeDelta[i] = size - parentSize[i] * (anchorMax[i] - anchorMin[i]); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    Edit([&] {
        const float anchor = fromEnd ? 1.0f : 0.0f;
        anchorMin[i] = anchor;
        anchorMax[i] = anchor;
        sizeDelta[i] = size;
        // The anchored position locates the pivot, not the near edge. With inset 10, size 100 and
        // pivot 0.5, the left edge gives 10 + 50 = 60 and the right edge gives -10 - 50 = -60.
        anchoredPosition[i] = fromEnd ? -inset - size * (1.0f - pivot[i]) : inset + size * pivot[i];
    });
}

Engine::Rect RectTransform::Rect() const {
    const std::optional<Engine::Rect> parent = ResolveParent();
    return Resolve(parent ? &*parent : nullptr);
}

Engine::Rect RectTransform::RectInParent() const {
    // Rect() comes before the Transform is read because resolving may move it.
    const Engine::Rect own = Rect();
    const Transform& t = GetTransform();
    const glm::vec2 scale = XY(t.LocalScale());
    const glm::vec2 a = XY(t.LocalPosition()) + own.min * scale;
    const glm::vec2 b = XY(t.LocalPosition()) + own.Max() * scale;
    // A negative scale swaps the corners. For a rectangle from 0 to 100 at local x 200 with scale
    // -1, a is 200 and b is 100, so sorting them keeps the size positive.
    const glm::vec2 lo = glm::min(a, b);
    return {lo, glm::max(a, b) - lo};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const Engine::Rect own = Rect();
    const glm::mat4 world = GetTransform().LocalToWorldMatrix();
    const glm::vec2 lo = own.min;
    const glm::vec2 hi = own.Max();
    const auto toWorld = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {toWorld(lo.x, lo.y), toWorld(lo.x, hi.y), toWorld(hi.x, hi.y), toWorld(hi.x, lo.y)};
}

Engine::Rect RectTransform::WorldRect() const {
    const std::array<glm::vec3, 4> corners = WorldCorners();
    glm::vec2 lo = XY(corners[0]);
    glm::vec2 hi = lo;
    // All four corners are needed because rotation can put the extremes on any of them; a 100 by
    // 100 square turned 45 degrees has bounds about 141 wide.
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, XY(c));
        hi = glm::max(hi, XY(c));
    }
    return {lo, hi - lo};
}

bool RectTransform::DrivesFromScreen(const Canvas* ownCanvas) {
    return ownCanvas != nullptr && ownCanvas->RenderMode() == Canvas::Mode::ScreenSpaceOverlay &&
           ownCanvas->IsRootCanvas();
}

Engine::Rect RectTransform::DriveFromScreen(const Canvas& canvas) const {
    // The root canvas covers the screen: centred on it, scaled from canvas units to pixels.
    const glm::vec2 screen = Canvas::ScreenSize();
    const float scale = canvas.ScaleFactor();
    // A 1920 by 1080 screen at scale factor 2 gives 960 by 540 canvas units, which the Transform's
    // scale turns back into pixels.
    const glm::vec2 size = screen / scale;
    Transform& t = GetTransform();
    const glm::vec3 centre(screen * 0.5f, 0.0f);
    // With no parent, local and world placement agree, so values are compared and written
    // directly, and a repeated read leaves the Transform alone.
    if (t.Parent() == nullptr) {
        if (t.LocalPosition() != centre)
            t.SetLocalPosition(centre);
        if (t.LocalRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
            t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (t.LocalScale() != glm::vec3(scale))
            t.SetLocalScale(glm::vec3(scale));
    } else {
        t.SetPositionAndRotation(centre, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        const glm::vec3 parentScale = t.Parent()->LossyScale();
        glm::vec3 local = t.LocalScale();
        // The local scale must cancel the parent's: a factor of 2 under a parent scaled by 4 needs
        // 0.5. An axis with zero parent scale keeps its present value, avoiding a division by
        // zero.
        for (int i = 0; i < 3; ++i)
            if (parentScale[i] != 0.0f)
                local[i] = scale / parentScale[i];
        t.SetLocalScale(local);
    }
    // Recording the driven position overrides any anchored position set on this element and keeps
    // a later Resolve from taking it for an outside move.
    anchoredPosition = XY(t.LocalPosition());
    writtenLocal = anchoredPosition;
    placed = true;
    return {-size * 0.5f, size};
}

Engine::Rect RectTransform::Resolve(const Engine::Rect* parentRect) const {
    return Resolve(parentRect, GetComponent<Canvas>());
}

Engine::Rect RectTransform::Resolve(const Engine::Rect* parentRect, const Canvas* ownCanvas) const {
    if (DrivesFromScreen(ownCanvas))
        return DriveFromScreen(*ownCanvas);
    Transform& t = GetTransform();
    const glm::vec2 local = XY(t.LocalPosition());
    // Without a parent rectangle the anchors have nothing to span: the size is the size delta and the
    // anchored position is the local position.
    const bool hasParent = parentRect != nullptr;
    const glm::vec2 size = hasParent ? parentRect->size * (anchorMax - anchorMin) + sizeDelta : sizeDelta;
    // The reference is the pivot's fraction along the anchor span. With a parent from -400, 800
    // wide, anchors 0 to 0.5 and pivot 0.5, it is -400 + 800 * 0.25 = -200; an anchored position
    // of 10 then puts local x at -190.
    const glm::vec2 reference =
        hasParent ? parentRect->min + parentRect->size * (anchorMin + (anchorMax - anchorMin) * pivot)
                  : glm::vec2(0.0f);
    // A Transform moved since the last write wins; so does an unparented one on first use, whose Transform
    // was its only placement until now.
    const bool adopt = placed ? local != writtenLocal : !hasParent;
    if (adopt)
        anchoredPosition = local - reference;
    const glm::vec2 target = reference + anchoredPosition;
    if (target != local)
        t.SetLocalPosition({target, t.LocalPosition().z});
    writtenLocal = target;
    placed = true;
    return {-pivot * size, size};
}

std::optional<Engine::Rect> RectTransform::ResolveParent() const {
    const Transform* parent = GetTransform().Parent();
    if (parent == nullptr)
        return std::nullopt;
    const RectTransform* parentRect = parent->GetSceneObject().GetComponent<RectTransform>();
    if (parentRect == nullptr)
        return std::nullopt;
    // Recursion goes up until an object has no parent or its parent has no RectTransform, then
    // each level is resolved on the way back down. An empty result differs from a zero-sized
    // rectangle: it switches anchoring off.
    const std::optional<Engine::Rect> grand = parentRect->ResolveParent();
    return parentRect->Resolve(grand ? &*grand : nullptr);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (RectTransform* existing = object.GetComponent<RectTransform>())
        return *existing;
    return object.AddComponent<RectTransform>();
}

} // namespace Engine
