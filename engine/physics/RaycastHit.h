#pragma once

#include <glm/vec3.hpp>

namespace Engine {

class Collider;

/// What a raycast hit. The collider pointer is valid for the current frame only: keep a Ref beyond it.
struct RaycastHit {
    /// World position where the ray met the surface.
    glm::vec3 point{0.0f};
    /// Surface normal at the point, pointing out of the collider.
    glm::vec3 normal{0.0f};
    /// Distance from the ray's origin to the point.
    float distance = 0.0f;
    /// The collider that was hit; null when nothing was.
    Collider* collider = nullptr;
};

} // namespace Engine
