#pragma once

#include "engine/runtime/Random.h"

#include <glm/vec3.hpp>

namespace Velora {

/// A range of vectors; each axis is drawn on its own.
struct DuoVector3 {
    glm::vec3 firstValue{0.0f};
    glm::vec3 secondValue{0.0f};

    glm::vec3 Random() const {
        return {Engine::Random::Range(firstValue.x, secondValue.x),
                Engine::Random::Range(firstValue.y, secondValue.y),
                Engine::Random::Range(firstValue.z, secondValue.z)};
    }
};

} // namespace Velora
