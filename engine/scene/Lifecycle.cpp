/*
 * Gives the engine access to a component's private hooks and flags, and keeps the hooks paired.
 * Created runs its hook once, and Enable and Disable act only when live really changes.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"

namespace Engine {

void Lifecycle::Created(Component& c) {
    if (c.created)
        return;
    c.created = true;
    c.OnCreated();
}

void Lifecycle::Enable(Component& c) {
    if (c.live)
        return;
    // Set before OnEnable, so a nested Enable returns at once and a Disable from inside the hook
    // takes effect.
    c.live = true;
    c.GetTransform().NoteLayoutChange();
    if (!c.started)
        Runtime::Get().QueueStart(c);
    c.OnEnable();
}

void Lifecycle::Disable(Component& c) {
    if (!c.live)
        return;
    c.live = false;
    c.GetTransform().NoteLayoutChange();
    c.OnDisable();
}

void Lifecycle::Destroyed(Component& c) {
    // A component that never got OnCreated gets no OnDestroy either.
    if (c.created)
        c.OnDestroy();
}

void Lifecycle::Update(Component& c) {
    c.Update();
}
void Lifecycle::FixedUpdate(Component& c) {
    c.FixedUpdate();
}
void Lifecycle::LateUpdate(Component& c) {
    c.LateUpdate();
}
void Lifecycle::TriggerEnter(Component& c, Collider& other) {
    c.OnTriggerEnter(other);
}
void Lifecycle::ApplicationFocus(Component& c, bool hasFocus) {
    c.OnApplicationFocus(hasFocus);
}
bool Lifecycle::IsLive(const Component& c) {
    return c.live;
}
bool Lifecycle::IsDestroyQueued(const Component& c) {
    return c.destroyQueued;
}
void Lifecycle::MarkDestroyQueued(Component& c) {
    c.destroyQueued = true;
}

} // namespace Engine
