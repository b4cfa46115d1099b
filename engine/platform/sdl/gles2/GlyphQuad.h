#pragma once

#include <glm/vec2.hpp>

namespace Engine {

/// One laid-out glyph: its box on screen (pixels, y up) and its box in the font atlas (0..1).
struct GlyphQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
};

} // namespace Engine
