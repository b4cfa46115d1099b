#pragma once

#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"

namespace Engine {

class RigidBody;

/// Base of the collider kinds: a shape placed by its object's Transform (scale applied) that raycasts hit
/// and, as a trigger, reports the colliders it begins to overlap. It takes part while it is enabled and
/// its object is active in the scene.
class Collider : public Component {
public:
    /// A trigger reports overlaps through OnTriggerEnter instead of being solid.
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value) { isTrigger = value; }

    /// The rigid body that carries this collider: the nearest live one on this object or a parent; null
    /// when the collider is static or not live.
    RigidBody* AttachedRigidBody() const;
    /// The world box around the collider.
    Bounds WorldBounds() const { return WorldShape().WorldBounds(); }
    /// The point of the collider nearest to position; position itself when it lies inside.
    glm::vec3 ClosestPoint(const glm::vec3& position) const { return WorldShape().ClosestPoint(position); }
    /// The collider's geometry in world space, as it stands now.
    virtual ColliderShape WorldShape() const = 0;

protected:
    Collider() = default;
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    bool isTrigger = false;
    bool registered = false;
};

} // namespace Engine
