/*
 * Builds an off-screen framebuffer around a colour texture and an optional depth buffer. The
 * constructor creates and attaches the storage, then records whether the driver accepts the
 * combination; callers should check that before Bind. The destructor releases whatever was
 * created.
 */
#include "engine/platform/sdl/gles2/GlRenderTarget.h"

#include "engine/runtime/Log.h"

#include <string>

namespace Engine {

GlRenderTarget::GlRenderTarget(glm::ivec2 targetSize, bool depth) : size(targetSize) {
    const GlFunctions& gl = Gl();
    GLint previous = 0;
    // Remembered because the setup below has to bind the new framebuffer, and the caller may be in
    // the middle of drawing into another one.
    gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    gl.GenTextures(1, &texture);
    gl.BindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete when sampled.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // ES 2.0 requires clamped edges for sizes that are not powers of two.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Null pixels reserve storage only, so the contents are undefined until something is cleared
    // or drawn.
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl.GenFramebuffers(1, &framebuffer);
    gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (depth) {
        gl.GenRenderbuffers(1, &depthBuffer);
        gl.BindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.x, size.y);
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    }
    const GLenum status = gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
    complete = status == GL_FRAMEBUFFER_COMPLETE;
    if (!complete)
        Log::Error("[Renderer]: a render texture of " + std::to_string(size.x) + " x " +
                   std::to_string(size.y) + " is not drawable (status " + std::to_string(status) + ")");
    // The saved name is used instead of 0 because the caller's target need not be the default
    // framebuffer.
    gl.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

GlRenderTarget::~GlRenderTarget() {
    if (!Gl().IsLoaded())
        return;
    const GlFunctions& gl = Gl();
    if (depthBuffer != 0)
        gl.DeleteRenderbuffers(1, &depthBuffer);
    if (framebuffer != 0)
        gl.DeleteFramebuffers(1, &framebuffer);
    if (texture != 0)
        gl.DeleteTextures(1, &texture);
}

void GlRenderTarget::Bind() const {
    Gl().BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport is separate from the framebuffer binding, so whoever switches back to another
    // target must set it again.
    Gl().Viewport(0, 0, size.x, size.y);
}

} // namespace Engine
