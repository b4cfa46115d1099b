/*
 * Switches the GL depth, culling and blend state around blended passes; End restores only depth
 * writes, so blending and disabled culling carry on.
 */
#include "engine/platform/sdl/gles2/BlendedOverlay.h"

#include "engine/platform/sdl/gles2/GlFunctions.h"

namespace Engine {

void BlendedOverlay::Begin(bool depthTest) {
    const GlFunctions& gl = Gl();
    if (depthTest) {
        gl.Enable(GL_DEPTH_TEST);
        gl.DepthFunc(GL_LEQUAL);
    } else {
        gl.Disable(GL_DEPTH_TEST);
    }
    gl.DepthMask(GL_FALSE);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    // Alpha accumulates as coverage: 0.5 over 0.5 gives 0.75.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void BlendedOverlay::End() {
    Gl().DepthMask(GL_TRUE);
}

} // namespace Engine
