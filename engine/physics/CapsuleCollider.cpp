/*
 * Derives the world capsule from the current Transform on each call, with absolute scale so that
 * mirroring cannot make a size negative.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <glm/common.hpp>

namespace Engine {

ColliderShape CapsuleCollider::WorldShape() const {
    const Transform& t = GetTransform();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    const int axis = static_cast<int>(direction);
    const float radialScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float worldRadius = std::abs(radius) * radialScale;
    // The height includes both caps, so each half loses one radius: height 2, radius 0.5 and scale
    // 1 leave 1 - 0.5 = 0.5.
    const float halfCore = std::max(0.0f, std::abs(height) * scale[axis] * 0.5f - worldRadius);
    glm::vec3 localAxis(0.0f);
    localAxis[axis] = 1.0f;
    const glm::vec3 worldAxis = t.Rotation() * localAxis;
    const glm::vec3 mid = t.TransformPoint(center);
    return ColliderShape::Capsule(mid - worldAxis * halfCore, mid + worldAxis * halfCore, worldRadius);
}

} // namespace Engine
