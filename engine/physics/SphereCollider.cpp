/*
 * Builds the world-space sphere from the transform on each call; absolute values ignore mirroring,
 * so radius 0.5 at scale (1, -3, 2) becomes 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <glm/common.hpp>

namespace Engine {

ColliderShape SphereCollider::WorldShape() const {
    const Transform& t = GetTransform();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    return ColliderShape::Sphere(t.TransformPoint(center),
                                 std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

} // namespace Engine
