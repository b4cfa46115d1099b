#pragma once

#include "engine/math/MathUtils.h"

#include <glm/vec3.hpp>

namespace Engine {

/// The scene's one sun: the direction its light travels, its colour, and the ambient fill in the shade.
struct DirectionalLight {
    glm::vec3 direction{0.35f, -0.85f, 0.4f};
    Color color{0.78f, 0.76f, 0.72f, 1.0f};
    Color ambient{0.45f, 0.47f, 0.5f, 1.0f};
};

} // namespace Engine
