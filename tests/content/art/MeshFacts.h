#pragma once

#include "engine/render/Mesh.h"

#include <string>
#include <vector>

namespace Velora::Tidewatch::Content::Testing {

/// Geometry facts about a mesh that a renderer relies on, measured independently of how it was built.
struct MeshFacts {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    /// Vertices that more than one triangle uses (flat shading wants none).
    size_t sharedVertices = 0;
    /// Triangles whose stored normals are not the unit normal of their winding.
    size_t badNormals = 0;
    /// Directed edges without a matching edge running the other way: holes or flipped faces.
    size_t unmatchedEdges = 0;
    /// The enclosed volume of each connected part, positive when its faces point outward.
    std::vector<float> partVolumes;

    glm::vec3 Size() const { return max - min; }
    static MeshFacts Of(const Engine::Mesh& mesh);
};

} // namespace Velora::Tidewatch::Content::Testing
