#pragma once

#include "engine/platform/sdl/gles2/FlatVertex.h"

#include <vector>

namespace Engine {

/// A low-poly mesh on the CPU, built face by face. Faces are wound clockwise seen from outside (the
/// left-handed convention); each face gets its own corners and one normal, so it shades flat.
class FlatMeshData {
public:
    /// One triangle; its normal is cross(b - a, c - a), which points out of a clockwise face.
    void AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color);
    /// A quad as two triangles (a, b, c) and (a, c, d), corners in clockwise order seen from outside.
    void AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, Color color);

    const std::vector<FlatVertex>& Vertices() const { return vertices; }
    void Clear() { vertices.clear(); }

private:
    std::vector<FlatVertex> vertices;
};

} // namespace Engine
