/*
 * Copies a mesh's flat vertices into its vertex buffer and records how many there are for drawing.
 */
#include "engine/platform/sdl/gles2/GlMesh.h"

namespace Engine {

GlMesh::GlMesh(const FlatMeshData& data) {
    Upload(data);
}

void GlMesh::Upload(const FlatMeshData& data) {
    const auto& vertices = data.Vertices();
    // With 4-byte floats a vertex is 40 bytes, so 3 vertices upload 120.
    static_assert(sizeof(FlatVertex) == 10 * sizeof(float), "FlatVertex must stay tightly packed");
    buffer.Upload(vertices.data(), vertices.size() * sizeof(FlatVertex));
    vertexCount = static_cast<GLsizei>(vertices.size());
}

} // namespace Engine
