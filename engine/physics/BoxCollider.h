#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A box along the object's axes: a centre and a size in the object's space, scaled and turned with it.
class BoxCollider final : public Collider {
public:
    /// Centre in the object's local space.
    const glm::vec3& Center() const { return center; }
    void SetCenter(const glm::vec3& value) { center = value; }
    /// Full size along the object's local axes, before scaling.
    const glm::vec3& Size() const { return size; }
    void SetSize(const glm::vec3& value) { size = value; }

    ColliderShape WorldShape() const override;

private:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

} // namespace Engine
