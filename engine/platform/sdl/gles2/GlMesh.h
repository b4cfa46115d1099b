#pragma once

#include "engine/platform/sdl/gles2/FlatMeshData.h"
#include "engine/platform/sdl/gles2/GlBuffer.h"

#include <span>

namespace Engine {

/// A flat-shaded mesh uploaded once to a static vertex buffer.
class GlMesh {
public:
    /// An empty mesh; the GL buffer is made at the first upload.
    GlMesh() = default;
    /// Uploads the mesh; needs the GL context.
    explicit GlMesh(const FlatMeshData& data);

    /// Replaces the geometry (the buffer is reused when the new one fits).
    void Upload(const FlatMeshData& data) { Upload(data.Vertices()); }
    /// The same from triangle corners, three per triangle.
    void Upload(std::span<const FlatVertex> vertices);
    void Bind() const { buffer.Bind(); }
    GLsizei VertexCount() const { return vertexCount; }

private:
    GlBuffer buffer{GL_ARRAY_BUFFER, GL_STATIC_DRAW};
    GLsizei vertexCount = 0;
};

} // namespace Engine
