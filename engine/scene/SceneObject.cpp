/*
 * Runs the activation side of scene objects: it works out whether an object is active from its
 * parents' flags and raises component hooks when that answer changes. SetActive compares the state
 * before and after the flip, then PropagateActivation visits components first and children second.
 * The awake flag holds hooks back in Attach and PropagateActivation until a template is complete.
 */
#include "engine/scene/SceneObject.h"

#include "engine/runtime/Assert.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <array>
#include <span>

namespace Engine {

SceneObject::SceneObject(std::string objectName, Scene& owningScene)
    : name(std::move(objectName)), scene(&owningScene), transform(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int value) {
    TW_ASSERT(value >= 0 && value < 32, "layers are 0 to 31");
    layer = value;
}

bool SceneObject::ActiveInHierarchy() const {
    for (const Transform* t = &transform; t != nullptr; t = t->Parent())
        if (!t->GetSceneObject().activeSelf)
            return false;
    return true;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value)
        return;
    // Must be read before the flag flips. Under an inactive parent both answers are false, so
    // toggling the flag runs no hooks.
    const bool wasActive = ActiveInHierarchy();
    activeSelf = value;
    transform.NoteLayoutChange();
    OnHierarchyActivationMaybeChanged(wasActive);
}

void SceneObject::OnHierarchyActivationMaybeChanged(bool wasActive) {
    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive)
        PropagateActivation(nowActive);
}

void SceneObject::PropagateActivation(bool active) {
    if (!awake)
        return;
    // Hooks may add components or re-parent children, so walk snapshots.
    const size_t count = components.size();
    // The fixed count leaves out components added by a hook, which Attach has already handled; the
    // second test guards against a list that shrank.
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        // Components are held by pointer, so this reference survives the vector growing during a
        // hook.
        Component& c = *components[i];
        if (active) {
            Lifecycle::Created(c);
            // Checked again because the Created hook may have disabled the component or
            // deactivated the object.
            if (c.Enabled() && ActiveInHierarchy())
                Lifecycle::Enable(c);
        } else {
            if (Lifecycle::IsLive(c))
                Lifecycle::Disable(c);
            // Routines are stopped even for a component that was not live.
            if (Runtime* r = Runtime::Current())
                r->Routines().StopAll(c);
        }
    }
    // The children are walked from a snapshot; one on the stack for the usual handful, so that showing
    // and hiding objects during play allocates nothing.
    constexpr size_t INLINE_CHILDREN = 16;
    const std::vector<Transform*>& children = transform.Children();
    std::array<Transform*, INLINE_CHILDREN> inlineKids{};
    std::vector<Transform*> heapKids;
    std::span<Transform* const> kids;
    // Up to 16 children fit on the stack; a 17th makes the walk copy the list to the heap.
    if (children.size() <= INLINE_CHILDREN) {
        std::copy(children.begin(), children.end(), inlineKids.begin());
        kids = std::span<Transform* const>(inlineKids.data(), children.size());
    } else {
        heapKids = children;
        kids = heapKids;
    }
    for (Transform* child : kids) {
        SceneObject& o = child->GetSceneObject();
        // A child switched off by a hook during this walk still has live components to switch off.
        if ((o.activeSelf || !active) && child->Parent() == &transform)
            o.PropagateActivation(active);
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Owner, list entry and registration are in place before any hook runs, so a hook can already
    // find the component through its object.
    c.owner = this;
    components.push_back(std::move(component));
    transform.NoteLayoutChange();
    Runtime::Get().RegisterComponent(c);
    if (awake && ActiveInHierarchy()) {
        Lifecycle::Created(c);
        if (c.Enabled() && ActiveInHierarchy())
            Lifecycle::Enable(c);
    }
}

void SceneObject::RemoveComponent(Component& component) {
    auto it = std::find_if(components.begin(), components.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == &component; });
    if (it != components.end())
        components.erase(it);
    transform.NoteLayoutChange();
}

void SceneObject::AdoptScene(Scene& newScene) {
    scene = &newScene;
    // Each object stores its own scene pointer, so the whole subtree has to be updated.
    for (Transform* child : transform.Children())
        child->GetSceneObject().AdoptScene(newScene);
}

void SceneObject::Awaken() {
    // Only sets flags; the caller raises the hooks afterwards.
    awake = true;
    for (Transform* child : transform.Children())
        child->GetSceneObject().Awaken();
}

bool SceneObject::IsDestroyQueued() const {
    // The answer is derived from the current parents rather than copied to children, so moving a
    // child out of a queued tree clears it unless the child itself was marked.
    for (const Transform* t = &transform; t != nullptr; t = t->Parent())
        if (t->GetSceneObject().destroyQueued)
            return true;
    return false;
}

void SceneObject::MarkDestroyQueued() {
    destroyQueued = true;
}

} // namespace Engine
