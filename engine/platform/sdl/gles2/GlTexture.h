#pragma once

#include "engine/platform/sdl/gles2/GlFunctions.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>

namespace Engine {

/// A 2D texture with linear filtering and clamped edges (no mipmaps, so any size works in ES 2.0). The
/// GL object is made at the first upload.
class GlTexture {
public:
    GlTexture();
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    /// Uploads one alpha byte per pixel, rows from the top.
    void UploadAlpha(std::span<const uint8_t> pixels, glm::ivec2 size);
    /// Uploads four bytes (RGBA) per pixel, rows from the top.
    void UploadRgba(std::span<const uint8_t> pixels, glm::ivec2 size);
    /// Binds the texture to a texture unit.
    void Bind(int unit) const;
    glm::ivec2 Size() const { return size; }

private:
    void Upload(GLenum format, int bytesPerPixel, std::span<const uint8_t> pixels, glm::ivec2 newSize);

    GLuint texture = 0;
    glm::ivec2 size{0};
};

} // namespace Engine
