#pragma once

#include "engine/platform/sdl/gles2/GlFunctions.h"

#include <glm/vec2.hpp>

namespace Engine {

/// A framebuffer drawing into an RGBA texture, with a 16-bit depth buffer when asked: the GPU side of a
/// render texture. Its GL objects live as long as it does.
class GlRenderTarget {
public:
    /// Makes the framebuffer; IsComplete tells whether the driver took it.
    GlRenderTarget(glm::ivec2 size, bool depth);
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    bool IsComplete() const { return complete; }
    glm::ivec2 Size() const { return size; }
    /// Draws into the target from now on, over its whole size.
    void Bind() const;
    /// The colour texture, for sampling.
    GLuint Texture() const { return texture; }

private:
    GLuint framebuffer = 0;
    GLuint texture = 0;
    GLuint depthBuffer = 0;
    glm::ivec2 size{0};
    bool complete = false;
};

} // namespace Engine
