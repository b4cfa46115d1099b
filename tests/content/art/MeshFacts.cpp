/*
 * Measures a triangle mesh from its positions, normals and indices alone. One pass over the
 * triangles gathers the bounding box, vertex uses, wrong normals and directed edges, and joins
 * triangles that touch into parts. Later passes compare each edge with its reverse and add up a
 * signed volume per part. Corners are matched by rounded position rather than by index, because
 * flat-shaded meshes repeat a vertex for each face.
 */
#include "tests/content/art/MeshFacts.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>

namespace Velora::Tidewatch::Content::Testing {

namespace {

// Corners closer than this are the same point.
constexpr float GRID = 1e-4f;

using Key = std::array<int64_t, 3>;

Key KeyOf(const glm::vec3& p) {
    return {std::llround(p.x / GRID), std::llround(p.y / GRID), std::llround(p.z / GRID)};
}

// Follows the links to the triangle that stands for the whole part, shortening the path on the way
// so later lookups stay quick.
size_t Find(std::vector<size_t>& parent, size_t i) {
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

} // namespace

MeshFacts MeshFacts::Of(const Engine::Mesh& mesh) {
    MeshFacts result;
    const auto& positions = mesh.Positions();
    const auto& normals = mesh.Normals();
    const auto& indices = mesh.Indices();
    if (positions.empty())
        return result;
    // Starts from a vertex that a triangle uses, so unused vertices do not stretch the box.
    result.min = result.max = positions[indices.empty() ? 0 : indices[0]];
    std::vector<int> uses(positions.size(), 0);
    std::map<std::pair<Key, Key>, int> edges;
    const size_t triangles = indices.size() / 3;
    std::vector<size_t> parent(triangles);
    std::iota(parent.begin(), parent.end(), size_t{0});
    std::map<Key, size_t> firstTriangleAt;

    for (size_t t = 0; t < triangles; ++t) {
        const std::array<glm::vec3, 3> p{positions[indices[3 * t]], positions[indices[3 * t + 1]],
                                         positions[indices[3 * t + 2]]};
        const glm::vec3 face = glm::normalize(glm::cross(p[1] - p[0], p[2] - p[0]));
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t index = indices[3 * t + k];
            ++uses[index];
            result.min = glm::min(result.min, p[k]);
            result.max = glm::max(result.max, p[k]);
            // Counted per corner, so one triangle can add three. The size check comes first and
            // also keeps normals[index] within range.
            if (normals.size() != positions.size() || glm::distance(normals[index], face) > 1e-3f)
                ++result.badNormals;
            const Key a = KeyOf(p[k]);
            ++edges[{a, KeyOf(p[(k + 1) % 3])}];
            const auto [found, inserted] = firstTriangleAt.emplace(a, t);
            // Touching at a single point is enough to join two triangles into one part.
            if (!inserted)
                parent[Find(parent, t)] = Find(parent, found->second);
        }
    }
    for (const int u : uses)
        if (u > 1)
            ++result.sharedVertices;
    for (const auto& [edge, count] : edges) {
        const auto reverse = edges.find({edge.second, edge.first});
        const int back = reverse == edges.end() ? 0 : reverse->second;
        // In a closed surface each edge runs once each way. A missing face leaves three edges at 1
        // against 0 and adds 3; a flipped one leaves three at 2 against 0 and adds 6.
        if (back != count)
            result.unmatchedEdges += static_cast<size_t>(std::abs(count - back));
    }
    std::map<size_t, float> volumes;
    for (size_t t = 0; t < triangles; ++t) {
        const glm::vec3& a = positions[indices[3 * t]];
        const glm::vec3& b = positions[indices[3 * t + 1]];
        const glm::vec3& c = positions[indices[3 * t + 2]];
        // The signed volume of the tetrahedron between this face and the origin. Over a closed
        // part the pieces outside the surface cancel, leaving the enclosed volume, negative if the
        // faces point inward.
        volumes[Find(parent, t)] += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    for (const auto& [part, volume] : volumes)
        result.partVolumes.push_back(volume);
    return result;
}

} // namespace Velora::Tidewatch::Content::Testing
