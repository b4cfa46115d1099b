/*
 * Flattens the live canvas trees into one bottom-to-top list and answers touch queries by reading
 * that list backwards. Build collects and sorts the canvases that start their own draw order,
 * AddRoot gathers what each inherits from the objects above it, and Visit walks down, resolving
 * rectangles and appending items. Alpha, touch blocking and world matrices are stored in the
 * items, so a change to any of them shows only after the layout revision moves and Build runs
 * again.
 */
#include "engine/ui/CanvasDrawList.h"

#include "engine/scene/LayoutRevision.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>

namespace Engine {

namespace {

// The first component of that role on the object, or null.
const Component* FirstWithRole(const SceneObject& object, Component::LayoutRole role) {
    for (const auto& c : object.Components())
        if (c->GetLayoutRole() == role)
            return c.get();
    return nullptr;
}

// Only the first raycaster on the object counts; if that one is disabled, a second one is not
// considered.
bool HasLiveRaycaster(const SceneObject& object) {
    const Component* raycaster = FirstWithRole(object, Component::LayoutRole::Raycaster);
    return raycaster != nullptr && raycaster->Enabled();
}

} // namespace

void CanvasDrawList::Build() {
    const glm::vec2 screen = Canvas::ScreenSize();
    // The screen size is compared separately because a resize alone need not advance the revision.
    if (builtAt == LayoutRevision::Current() && builtScreen == screen)
        return;
    items.clear();
    roots.clear();
    for (const Ref<Canvas>& ref : Canvas::LiveCanvases())
        if (const Canvas* canvas = ref.Get();
            canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsSortingRoot())
            roots.push_back(canvas);
    // Sequence numbers differ between canvases, so no two compare equal and the unstable std::sort
    // still gives the same order each time.
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->SortingOrder() != b->SortingOrder())
            return a->SortingOrder() < b->SortingOrder();
        return a->Sequence() < b->Sequence();
    });
    for (const Canvas* root : roots)
        AddRoot(*root);
    // Taken after the walk, which may itself have moved elements into place.
    builtAt = LayoutRevision::Current();
    builtScreen = screen;
}

void CanvasDrawList::AddRoot(const Canvas& root) {
    SceneObject& object = root.GetSceneObject();
    // World space is read from the topmost canvas, not from this one, so an overriding sub-canvas
    // follows the mode of the tree it lives in.
    State state{&root,
                1.0f,
                true,
                HasLiveRaycaster(object),
                root.RootCanvas().RenderMode() == Canvas::Mode::WorldSpace,
                root.SortingOrder()};
    // A sub-canvas with its own order still lives inside its parents: a disabled canvas above hides it, and
    // the groups above fade it or let touches through.
    object.GetTransform().WatchForLayoutUpward();
    // Starts at the parent because Visit applies the groups on the root object itself. Counting
    // them here too would turn an alpha of 0.5 into 0.25.
    const Transform* parent = object.GetTransform().Parent();
    for (const Transform* t = parent; t != nullptr; t = t->Parent()) {
        const SceneObject& above = t->GetSceneObject();
        if (const Component* canvas = FirstWithRole(above, Component::LayoutRole::Canvas);
            canvas != nullptr && !canvas->Enabled())
            return;
        for (const auto& c : above.Components())
            if (c->GetLayoutRole() == Component::LayoutRole::Group && c->Enabled()) {
                const auto& group = static_cast<const CanvasGroup&>(*c);
                state.alpha *= group.Alpha();
                state.blocksRaycasts = state.blocksRaycasts && group.BlocksRaycasts();
            }
    }
    const RectTransform* rect = object.GetComponent<RectTransform>();
    const std::optional<Rect> parentRect = rect != nullptr ? rect->ResolveParent() : std::nullopt;
    const glm::mat4 parentWorld = parent != nullptr ? parent->LocalToWorldMatrix() : glm::mat4(1.0f);
    Visit(object, parentWorld, parentRect ? &*parentRect : nullptr, state, true);
}

// State is passed by value, so what a group or sub-canvas changes reaches its own descendants but
// not its siblings. Components are all read before the item is added, which lets a group affect a
// graphic on the same object whatever their order.
void CanvasDrawList::Visit(SceneObject& object, const glm::mat4& parentWorld, const Rect* parentRect,
                           State state, bool isRoot) {
    object.GetTransform().WatchForLayout();
    if (!object.ActiveSelf())
        return;
    const RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    const Canvas* ownCanvas = nullptr;
    for (const auto& c : object.Components()) {
        Component* component = c.get();
        switch (component->GetLayoutRole()) {
        case Component::LayoutRole::Rect:
            rect = rect != nullptr ? rect : static_cast<const RectTransform*>(component);
            break;
        case Component::LayoutRole::Graphic:
            graphic = graphic != nullptr ? graphic : static_cast<Graphic*>(component);
            break;
        case Component::LayoutRole::Canvas: {
            const auto* canvas = static_cast<const Canvas*>(component);
            ownCanvas = ownCanvas != nullptr ? ownCanvas : canvas;
            // AddRoot has already accepted this canvas; without this exit an overriding sub-canvas
            // would return below and never be drawn.
            if (isRoot)
                break;
            // A sub-canvas with its own order is drawn on its own turn.
            if (!canvas->Enabled() || canvas->OverrideSorting())
                return;
            // The sorting order stays that of the root: under a root of order 5, a sub-canvas set
            // to 9 without overriding yields items of order 5.
            state.canvas = canvas;
            // Replaced, not combined with the parent's: a sub-canvas without an enabled raycaster
            // of its own catches no touches, even under a canvas that has one.
            state.raycasterLive = HasLiveRaycaster(object);
            break;
        }
        case Component::LayoutRole::Group:
            if (component->Enabled()) {
                const auto& group = static_cast<const CanvasGroup&>(*component);
                state.alpha *= group.Alpha();
                state.blocksRaycasts = state.blocksRaycasts && group.BlocksRaycasts();
            }
            break;
        case Component::LayoutRole::None:
        case Component::LayoutRole::Raycaster:
            break;
        }
    }
    std::optional<Rect> own;
    if (rect != nullptr)
        own = rect->Resolve(parentRect, ownCanvas);
    // Read after Resolve, which may move the Transform; taken earlier, the matrix could hold the
    // previous position.
    const glm::mat4 world = parentWorld * object.GetTransform().LocalMatrix();
    if (graphic != nullptr && graphic->Enabled() && own) {
        // This reference must not be used past the block, since the recursion below appends to the
        // same vector and may reallocate it.
        Item& item = items.emplace_back();
        item.graphic = graphic;
        item.canvas = state.canvas;
        item.world = world;
        item.rect = *own;
        item.groupAlpha = state.alpha;
        item.sortingOrder = state.sortingOrder;
        item.worldSpace = state.worldSpace;
        item.raycastable =
            graphic->RaycastTarget() && state.raycasterLive && state.blocksRaycasts && !state.worldSpace;
    }
    // Children come after their parent's item and in sibling order, which is what makes the list
    // run from bottom to top.
    for (Transform* child : object.GetTransform().Children())
        Visit(child->GetSceneObject(), world, own ? &*own : nullptr, state, false);
}

// Items that are not raycastable are skipped without a test, so they never hide a raycastable one
// beneath them.
Graphic* CanvasDrawList::RaycastTopMost(glm::vec2 screenPoint) const {
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->raycastable && Hits(*it, screenPoint))
            return it->graphic;
    return nullptr;
}

bool CanvasDrawList::Hits(const Item& item, glm::vec2 screenPoint) {
    // Meet the element's plane along the screen's depth axis, then express the meeting point in the
    // element's own x and y axes. Working from the plane's axes, not the inverse matrix, keeps an element
    // flattened in depth hittable and one shrunk to nothing in x or y out of reach.
    const glm::vec3 ax(item.world[0]);
    const glm::vec3 ay(item.world[1]);
    const glm::vec3 origin(item.world[3]);
    const glm::vec3 normal = glm::cross(ax, ay);
    // The squared length of the cross product equals xx * yy - xy * xy, the determinant of the
    // two-axis system solved below.
    const float det = glm::dot(normal, normal);
    // Written as a negated comparison so that NaN is rejected too. The last test turns away a
    // plane seen edge-on, where dividing by normal.z would blow up; it is relative to the normal's
    // length, so the element's scale does not matter.
    if (!(det > 1e-30f) || !std::isfinite(det) || std::abs(normal.z) <= 1e-6f * std::sqrt(det))
        return false;
    const glm::vec3 onLine(screenPoint, 0.0f);
    const float depth = glm::dot(origin - onLine, normal) / normal.z;
    const glm::vec3 w = onLine + glm::vec3(0.0f, 0.0f, depth) - origin;
    const float xx = glm::dot(ax, ax);
    const float yy = glm::dot(ay, ay);
    const float xy = glm::dot(ax, ay);
    const float wx = glm::dot(ax, w);
    const float wy = glm::dot(ay, w);
    // Cramer's rule, which also handles axes that are not perpendicular. With ax (2,0,0), ay
    // (0,4,0), origin (10,20,0) and point (14,28), w is (4,8,0), det 64, wx 8 and wy 32, giving
    // local (2,2).
    const glm::vec2 local((yy * wx - xy * wy) / det, (xx * wy - xy * wx) / det);
    return item.rect.Contains(local);
}

} // namespace Engine
