#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A ball: a centre in the object's space and a radius scaled by the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    /// Centre in the object's local space.
    const glm::vec3& Center() const { return center; }
    void SetCenter(const glm::vec3& value) { center = value; }
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

    ColliderShape WorldShape() const override;

private:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
};

} // namespace Engine
