/*
 * Holds triangle geometry and counts its changes. Every setter and Clear raise the revision, even
 * when the new values equal the old. The setters check nothing, so the lists can be replaced one
 * at a time in any order; IsValid judges the combined result.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace Engine {

void Mesh::SetPositions(std::vector<glm::vec3> values) {
    positions = std::move(values);
    ++revision;
}

void Mesh::SetNormals(std::vector<glm::vec3> values) {
    normals = std::move(values);
    ++revision;
}

void Mesh::SetColors(std::vector<Color> values) {
    colors = std::move(values);
    ++revision;
}

void Mesh::SetIndices(std::vector<uint32_t> values) {
    indices = std::move(values);
    ++revision;
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    indices.clear();
    // The revision goes up rather than back to 0, so an emptied mesh is not mistaken for an
    // earlier state.
    ++revision;
}

// A mesh with no vertices and no indices passes.
bool Mesh::IsValid() const {
    const size_t n = positions.size();
    if (!normals.empty() && normals.size() != n)
        return false;
    if (!colors.empty() && colors.size() != n)
        return false;
    if (indices.size() % 3 != 0)
        return false;
    return std::all_of(indices.begin(), indices.end(), [n](uint32_t i) { return i < n; });
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> sums(positions.size(), glm::vec3(0.0f));
    const size_t n = positions.size();
    // Stops before an incomplete last triangle: with 7 indices, only those starting at 0 and 3 are
    // used.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i];
        const uint32_t b = indices[i + 1];
        const uint32_t c = indices[i + 2];
        if (a >= n || b >= n || c >= n)
            continue;
        // The cross product's length is twice the triangle's area, which weights the sum.
        const glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    for (glm::vec3& s : sums)
        s = Math::Normalize(s);
    // Goes through the setter so that the revision rises too.
    SetNormals(std::move(sums));
}

} // namespace Engine
