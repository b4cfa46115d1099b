/*
 * Enters the collider into the runtime's physics world when enabled and removes it when disabled,
 * where a runtime that no longer exists is simply skipped.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

RigidBody* Collider::AttachedRigidBody() const {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr && registered ? runtime->Physics().AttachedBodyOf(*this) : nullptr;
}

void Collider::OnEnable() {
    Runtime::Get().Physics().Register(*this);
}

void Collider::OnDisable() {
    if (Runtime* runtime = Runtime::Current())
        runtime->Physics().Unregister(*this);
}

} // namespace Engine
