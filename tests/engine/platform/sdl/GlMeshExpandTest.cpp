/*
 * Checks how GlMeshCache::Expand turns an indexed mesh into a flat list with one vertex per index.
 * Normals and colours are copied when the mesh has them and filled in when it doesn't, and the
 * output vector is extended, not replaced.
 */
#include "engine/platform/sdl/gles2/GlMeshCache.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Color;
using Engine::FlatVertex;
using Engine::GlMeshCache;
using Engine::Mesh;

// Has no normals or colours. Its edges (0, 0, 1) and (1, 0, 0) cross to (0, 1, 0), the face normal
// expected below.
Mesh Triangle() {
    Mesh mesh("Triangle");
    mesh.SetPositions({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    mesh.SetIndices({0, 1, 2});
    return mesh;
}

TEST(GlMeshExpand, OneCornerPerIndexInIndexOrder) {
    Mesh mesh("Quad");
    mesh.SetPositions({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    mesh.SetIndices({0, 1, 2, 0, 2, 3});
    std::vector<FlatVertex> out;
    GlMeshCache::Expand(mesh, out);
    ASSERT_EQ(out.size(), 6u);
    // Index 3 in the list names corner 0 again, and index 5 names corner 3.
    EXPECT_EQ(out[3].position, glm::vec3(0, 0, 0));
    EXPECT_EQ(out[5].position, glm::vec3(1, 0, 0));
}

TEST(GlMeshExpand, MissingNormalsAndColoursBecomeTheFaceNormalAndWhite) {
    std::vector<FlatVertex> out;
    GlMeshCache::Expand(Triangle(), out);
    ASSERT_EQ(out.size(), 3u);
    for (const FlatVertex& v : out) {
        EXPECT_EQ(v.normal, glm::vec3(0, 1, 0)) << "cross(b - a, c - a) is the front";
        EXPECT_EQ(v.color, Color(1.0f));
    }
}

TEST(GlMeshExpand, GivenNormalsAndColoursAreKept) {
    Mesh mesh = Triangle();
    mesh.SetNormals({{1, 0, 0}, {0, 0, 1}, {0, -1, 0}});
    mesh.SetColors({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}});
    std::vector<FlatVertex> out;
    GlMeshCache::Expand(mesh, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].normal, glm::vec3(0, 0, 1));
    EXPECT_EQ(out[2].color, Color(0, 0, 1, 1));
}

TEST(GlMeshExpand, AppendsToWhatIsThere) {
    // Two vertices already present plus three from the triangle make five.
    std::vector<FlatVertex> out(2);
    GlMeshCache::Expand(Triangle(), out);
    EXPECT_EQ(out.size(), 5u);
}

} // namespace
