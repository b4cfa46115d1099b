/*
 * Appends faces as unshared vertices, three per triangle, so each can carry its face's normal.
 */
#include "engine/platform/sdl/gles2/FlatMeshData.h"

#include <glm/geometric.hpp>

namespace Engine {

void FlatMeshData::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color) {
    const glm::vec3 n = Math::Normalize(glm::cross(b - a, c - a));
    vertices.push_back({a, n, color});
    vertices.push_back({b, n, color});
    vertices.push_back({c, n, color});
}

void FlatMeshData::AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, Color color) {
    // The corners should be coplanar; otherwise the halves get different normals and shade
    // differently.
    AddTriangle(a, b, c, color);
    AddTriangle(a, c, d, color);
}

} // namespace Engine
