#pragma once

#include "engine/math/MathUtils.h"

namespace Engine {

/// One live particle of a ParticleSystem, in the system's simulation space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    Color startColor{1.0f};
    /// Start colour times the colour over lifetime.
    Color color{1.0f};
    float startSize = 1.0f;
    /// Start size times the size over lifetime.
    float size = 1.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
    /// Turn on the screen in degrees, and its change per second.
    float rotation = 0.0f;
    float angularVelocity = 0.0f;
};

} // namespace Engine
