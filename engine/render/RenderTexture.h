#pragma once

#include <glm/vec2.hpp>

namespace Engine {

/// A picture a camera draws into instead of the screen, shown by the images whose sprite names it. Data
/// only: a back-end keeps the GPU copy while the texture lives and frees it when the texture is gone.
struct RenderTexture {
    /// Pixels of the picture.
    glm::ivec2 size{0};
    /// Bits of the depth buffer drawn with the colour (0 for none).
    int depthBits = 16;
};

} // namespace Engine
