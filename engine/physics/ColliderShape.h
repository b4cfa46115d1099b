#pragma once

#include "engine/physics/Bounds.h"

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace Engine {

/// The world-space geometry of a collider: a convex core (a point, a segment or a box) grown by a radius.
/// A sphere is a point core, a capsule a segment core, a box a box core with no radius.
struct ColliderShape {
    /// Which core the shape has.
    enum class Kind { Sphere, Capsule, Box };

    Kind kind = Kind::Sphere;
    /// Centre of the core.
    glm::vec3 center{0.0f};
    /// Half the core segment of a capsule (zero for a sphere).
    glm::vec3 halfAxis{0.0f};
    /// Unit axes of a box, as the columns.
    glm::mat3 axes{1.0f};
    /// Half the size of a box along its axes.
    glm::vec3 halfExtents{0.0f};
    /// How far the surface lies beyond the core (zero for a box).
    float radius = 0.0f;

    /// A ball around a point.
    static ColliderShape Sphere(const glm::vec3& center, float radius);
    /// A capsule around the segment from endA to endB.
    static ColliderShape Capsule(const glm::vec3& endA, const glm::vec3& endB, float radius);
    /// A box turned by the given axes.
    static ColliderShape Box(const glm::vec3& center, const glm::mat3& axes, const glm::vec3& halfExtents);

    /// The point of the core farthest along direction (the radius not included).
    glm::vec3 CoreSupport(const glm::vec3& direction) const;
    /// The world box around the shape.
    Bounds WorldBounds() const;
    /// The point of the shape nearest to point; point itself when it lies inside.
    glm::vec3 ClosestPoint(const glm::vec3& point) const;
    /// True when the point lies strictly inside.
    bool ContainsStrictly(const glm::vec3& point) const;
    /// Where a ray from outside first meets the surface, within maxDistance: the distance and the outward
    /// normal. A ray starting inside or with a zero direction meets nothing.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                 glm::vec3& normal) const;
};

} // namespace Engine
