#pragma once

#include "engine/math/MathUtils.h"

#include <glm/vec3.hpp>

namespace Engine {

/// One corner of a flat-shaded face: the face's normal is repeated on each of its corners.
struct FlatVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    Color color{1.0f};
};

} // namespace Engine
