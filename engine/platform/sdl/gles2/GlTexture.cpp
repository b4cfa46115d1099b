/*
 * Uploads alpha or RGBA pixels into a lazily created GL texture. Both public uploads go through
 * one routine that checks the size before touching GL, so a rejected upload leaves the earlier
 * image and size in place.
 */
#include "engine/platform/sdl/gles2/GlTexture.h"

#include "engine/runtime/Log.h"

namespace Engine {

GlTexture::GlTexture() = default;

GlTexture::~GlTexture() {
    if (texture != 0 && Gl().IsLoaded())
        Gl().DeleteTextures(1, &texture);
}

void GlTexture::UploadAlpha(std::span<const uint8_t> pixels, glm::ivec2 newSize) {
    Upload(GL_ALPHA, 1, pixels, newSize);
}

void GlTexture::UploadRgba(std::span<const uint8_t> pixels, glm::ivec2 newSize) {
    Upload(GL_RGBA, 4, pixels, newSize);
}

void GlTexture::Upload(GLenum format, int bytesPerPixel, std::span<const uint8_t> pixels,
                       glm::ivec2 newSize) {
    // A 3 x 2 RGBA image needs 24 bytes. A negative side gives a meaningless product here, but the
    // sign tests below reject it before the product is compared.
    const size_t needed =
        static_cast<size_t>(newSize.x) * static_cast<size_t>(newSize.y) * static_cast<size_t>(bytesPerPixel);
    if (newSize.x <= 0 || newSize.y <= 0 || pixels.size() < needed) {
        Log::Error("[Renderer]: texture upload with too few pixels for its size");
        return;
    }
    const GlFunctions& gl = Gl();
    if (texture == 0)
        gl.GenTextures(1, &texture);
    gl.BindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed. With GL's default alignment of 4, an alpha row 5 pixels wide would
    // be read as 8 bytes.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // ES 2.0 requires the internal format and the pixel format to be the same.
    gl.TexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), newSize.x, newSize.y, 0, format,
                  GL_UNSIGNED_BYTE, pixels.data());
    size = newSize;
}

void GlTexture::Bind(int unit) const {
    const GlFunctions& gl = Gl();
    // Texture unit constants are consecutive, so unit 2 gives GL_TEXTURE2. That unit stays active
    // afterwards.
    gl.ActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    gl.BindTexture(GL_TEXTURE_2D, texture);
}

} // namespace Engine
