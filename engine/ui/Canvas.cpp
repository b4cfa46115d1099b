/*
 * Keeps the list of enabled canvases, finds the top of a canvas tree, and resolves element
 * rectangles from parent to child. OnEnable and OnDisable maintain the list in run-wide state, and
 * LateUpdate lays out each root canvas. The setters, enabling and disabling advance the shared
 * LayoutRevision, which LateUpdate, RootCanvas and CanvasDrawList compare with the value they
 * stored to decide whether their last result still holds.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Platform.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/LayoutRevision.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <optional>

namespace Engine {

namespace {

struct Registry {
    std::vector<Ref<Canvas>> live;
    uint64_t nextSequence = 0;
};

// The registry is class-wide state: it is cleared when the runtime that filled it shuts down.
Registry& GetRegistry() {
    return RunState<Registry>();
}

// Watches the object before testing whether it is active, so an inactive object is watched
// although its subtree is skipped. An object without a RectTransform passes null to its children,
// not its own parent's rectangle.
void LayOut(const SceneObject& object, const Rect* parentRect) {
    object.GetTransform().WatchForLayout();
    if (!object.ActiveSelf())
        return;
    const RectTransform* rect = nullptr;
    const Canvas* canvas = nullptr;
    for (const auto& c : object.Components()) {
        if (rect == nullptr && c->GetLayoutRole() == Component::LayoutRole::Rect)
            rect = static_cast<const RectTransform*>(c.get());
        if (canvas == nullptr && c->GetLayoutRole() == Component::LayoutRole::Canvas)
            canvas = static_cast<const Canvas*>(c.get());
    }
    std::optional<Rect> own;
    if (rect != nullptr)
        own = rect->Resolve(parentRect, canvas);
    for (const Transform* child : object.GetTransform().Children())
        LayOut(child->GetSceneObject(), own ? &*own : nullptr);
}

} // namespace

// The number is taken at construction, so disabling and enabling a canvas again moves it to the
// end of the live list but leaves its place among equal sorting orders unchanged.
Canvas::Canvas() : Component(LayoutRole::Canvas), sequence(GetRegistry().nextSequence++) {}

void Canvas::SetRenderMode(Mode value) {
    renderMode = value;
    LayoutRevision::Advance();
}

void Canvas::SetSortingOrder(int value) {
    sortingOrder = value;
    LayoutRevision::Advance();
}

void Canvas::SetOverrideSorting(bool value) {
    overrideSorting = value;
    LayoutRevision::Advance();
}

bool Canvas::IsRootCanvas() const {
    return &RootCanvas() == this;
}

const Canvas& Canvas::RootCanvas() const {
    const uint64_t now = LayoutRevision::Current();
    if (root != nullptr && rootFoundAt == now)
        return *root;
    // Watching the objects above makes a re-parenting or a canvas added up there move the revision on.
    GetTransform().WatchForLayoutUpward();
    // Each canvas found on the way up overwrites the last, so the topmost wins. Enabled is not
    // tested: a disabled canvas above still counts as the root.
    root = this;
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent())
        if (const Canvas* c = t->GetSceneObject().GetComponent<Canvas>())
            root = c;
    rootFoundAt = now;
    return *root;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    const CanvasScaler* scaler = root.GetComponent<CanvasScaler>();
    // The scaler is looked up on the root, so one placed on a sub-canvas has no effect here.
    if (scaler == nullptr || !scaler->Enabled() || root.RenderMode() != Mode::ScreenSpaceOverlay)
        return 1.0f;
    return scaler->ScaleFactorFor(ScreenSize());
}

void Canvas::UpdateLayout() const {
    GetTransform().WatchForLayoutUpward();
    const RectTransform* rect = GetComponent<RectTransform>();
    // The walk starts at this object, so the rectangle it sits in has to be resolved from above
    // first; without it the children would be placed against a wrong parent.
    const std::optional<Rect> parent = rect != nullptr ? rect->ResolveParent() : std::nullopt;
    LayOut(GetSceneObject(), parent ? &*parent : nullptr);
}

const std::vector<Ref<Canvas>>& Canvas::LiveCanvases() {
    return GetRegistry().live;
}

glm::vec2 Canvas::ScreenSize() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr)
        return glm::vec2(0.0f);
    return glm::vec2(runtime->GetPlatform().ScreenSize());
}

void Canvas::OnCreated() {
    RectTransform::Of(GetSceneObject());
}

void Canvas::OnEnable() {
    GetRegistry().live.emplace_back(*this);
    GetTransform().WatchForLayoutUpward();
    LayoutRevision::Advance();
}

void Canvas::OnDisable() {
    auto& live = GetRegistry().live;
    // Dead references are dropped in the same pass, and remove_if keeps the remaining canvases in
    // the order they were enabled.
    live.erase(std::remove_if(live.begin(), live.end(),
                              [this](const Ref<Canvas>& c) { return c.Get() == this || !c; }),
               live.end());
    LayoutRevision::Advance();
}

void Canvas::LateUpdate() {
    // Once a frame, after the frame's changes, so Transforms of elements follow a resized parent; only
    // when something the layout reads changed.
    const glm::vec2 screen = ScreenSize();
    if (laidOutAt == LayoutRevision::Current() && laidOutScreen == screen)
        return;
    // A sub-canvas only records the revision, because the walk from its root already passes
    // through it.
    if (IsRootCanvas())
        UpdateLayout();
    // Taken after the walk, which may itself have moved elements into place.
    laidOutAt = LayoutRevision::Current();
    laidOutScreen = screen;
}

} // namespace Engine
