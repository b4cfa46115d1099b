#pragma once

#include "engine/math/MathUtils.h"

#include <glm/vec2.hpp>

namespace Engine {

/// How a string is drawn: size, colour, an outline and a drop shadow, and which point of its box sits
/// on the given position.
struct TextStyle {
    /// Pixel size: from the lowest descender to the highest ascender.
    float size = 32.0f;
    Color color{1.0f};
    /// Outline width in pixels (0 for none) and its colour.
    float outline = 0.0f;
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// Shadow offset in pixels (y up; zero for none) and its colour.
    glm::vec2 shadowOffset{0.0f};
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    /// The point of the text's box placed on the position: (0, 0) bottom-left, (0.5, 0.5) centre.
    glm::vec2 pivot{0.0f};
};

} // namespace Engine
