#pragma once

#include "engine/platform/sdl/gles2/GlBuffer.h"

namespace Engine {

/// The index buffer of a batch of quads, each four vertices counter-clockwise from the bottom left and
/// drawn as two triangles (0, 1, 2 and 0, 2, 3), so a batch sends four vertices a quad instead of six.
class QuadIndexBuffer {
public:
    /// 16-bit indices reach this many quads.
    static constexpr int MAX_QUADS = 16384;

    /// Uploads the indices of this many quads (at most MAX_QUADS).
    void Upload(int quads);
    /// Draws this many quads of the bound vertex buffer, from quad first on.
    void Draw(int quads, int first = 0) const;

private:
    GlBuffer buffer{GL_ELEMENT_ARRAY_BUFFER, GL_STATIC_DRAW};
};

} // namespace Engine
