#pragma once

#include "engine/math/MathUtils.h"

namespace Engine {

/// A half-line in world space: an origin and a unit direction.
struct Ray {
    /// Where the ray starts.
    glm::vec3 origin{0.0f};
    /// Unit direction it runs in.
    glm::vec3 direction{Axis::Forward};

    Ray() = default;
    /// The direction is normalised; a direction shorter than 1e-5 becomes zero and the ray hits nothing.
    Ray(const glm::vec3& rayOrigin, const glm::vec3& rayDirection)
        : origin(rayOrigin), direction(Math::Normalize(rayDirection)) {}

    /// The point distance units along the ray.
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
