#pragma once

#include "engine/platform/sdl/gles2/FlatMeshData.h"
#include "engine/platform/sdl/gles2/GlBuffer.h"

namespace Engine {

/// A flat-shaded mesh uploaded once to a static vertex buffer.
class GlMesh {
public:
    /// Uploads the mesh; needs the GL context.
    explicit GlMesh(const FlatMeshData& data);

    /// Replaces the geometry (the buffer is reused when the new one fits).
    void Upload(const FlatMeshData& data);
    void Bind() const { buffer.Bind(); }
    GLsizei VertexCount() const { return vertexCount; }

private:
    GlBuffer buffer{GL_ARRAY_BUFFER, GL_STATIC_DRAW};
    GLsizei vertexCount = 0;
};

} // namespace Engine
