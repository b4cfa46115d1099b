/*
 * Builds the world box from the current Transform on each call; the absolute value keeps half
 * sizes positive under mirroring scale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Transform.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

ColliderShape BoxCollider::WorldShape() const {
    const Transform& t = GetTransform();
    const glm::vec3 half = glm::abs(size * t.LossyScale()) * 0.5f;
    return ColliderShape::Box(t.TransformPoint(center), glm::mat3_cast(t.Rotation()), half);
}

} // namespace Engine
