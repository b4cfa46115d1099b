#pragma once

#include <glm/vec3.hpp>

namespace Engine {

/// An axis-aligned box in world space, as a centre and half its size.
struct Bounds {
    /// Middle of the box.
    glm::vec3 center{0.0f};
    /// Half the size along each axis.
    glm::vec3 extents{0.0f};

    /// The box spanning min to max.
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }
    /// True when the point lies inside or on the surface.
    bool Contains(const glm::vec3& point) const;
    /// True when the two boxes overlap or touch.
    bool Intersects(const Bounds& other) const;
    /// Grows the box to take in the point.
    void Encapsulate(const glm::vec3& point);
};

} // namespace Engine
