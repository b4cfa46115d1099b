#pragma once

#include "engine/math/MathUtils.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Triangle geometry: per-vertex positions, normals and colours, and an index list of triangles. Shared
/// between renderers through std::shared_ptr; a back-end uploads it again when Revision() changes.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    const std::vector<glm::vec3>& Positions() const { return positions; }
    /// Normals: empty, or one per vertex.
    const std::vector<glm::vec3>& Normals() const { return normals; }
    /// Vertex colours: empty (white), or one per vertex.
    const std::vector<Color>& Colors() const { return colors; }
    /// Three indices per triangle, clockwise seen from the front (the outward normal is cross(b - a, c - a)
    /// in this left-handed world).
    const std::vector<uint32_t>& Indices() const { return indices; }

    void SetPositions(std::vector<glm::vec3> values);
    void SetNormals(std::vector<glm::vec3> values);
    void SetColors(std::vector<Color> values);
    void SetIndices(std::vector<uint32_t> values);
    /// Empties every list.
    void Clear();

    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    /// Normals and colours are empty or match the vertex count, and indices form whole triangles of
    /// existing vertices: what a back-end needs before it draws the mesh.
    bool IsValid() const;
    /// Area-weighted vertex normals from the triangles.
    void RecalculateNormals();

    /// Changes whenever the geometry changes.
    uint64_t Revision() const { return revision; }

private:
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;
    uint64_t revision = 0;
};

} // namespace Engine
