/*
 * Compares centre distances with half sizes on each axis, so touching counts as inside or
 * overlapping; growing a box takes its corners, widens them and rebuilds centre and extents from
 * the result.
 */
#include "engine/physics/Bounds.h"

#include <glm/common.hpp>

namespace Engine {

bool Bounds::Contains(const glm::vec3& point) const {
    const glm::vec3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const glm::vec3 d = glm::abs(other.center - center);
    const glm::vec3 reach = extents + other.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

void Bounds::Encapsulate(const glm::vec3& point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

} // namespace Engine
