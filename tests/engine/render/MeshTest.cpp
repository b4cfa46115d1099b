/*
 * Checks when a mesh counts as valid, which normals it computes from its triangles, and that
 * changes to it show in a revision number. The validity cases vary the lists around one fixed
 * triangle of three vertices.
 */
#include "engine/render/Mesh.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::Mesh;

struct ValidityCase {
    std::string name;
    size_t normals;
    size_t colors;
    std::vector<uint32_t> indices;
    bool valid;
};

void PrintTo(const ValidityCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "normals", c.normals, "colors", c.colors, "indices",
                             c.indices, "valid", c.valid);
}

class MeshValidity : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(MeshValidity, ListsMustAgreeWithTheVertices) {
    const ValidityCase& c = GetParam();
    Mesh mesh("Triangle");
    mesh.SetPositions({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    mesh.SetNormals(std::vector<glm::vec3>(c.normals, glm::vec3(0, 1, 0)));
    mesh.SetColors(std::vector<Color>(c.colors, Color(1.0f)));
    mesh.SetIndices(c.indices);
    EXPECT_EQ(mesh.IsValid(), c.valid);
}

// Normals and colours may be absent, but if present they need one entry per vertex, here 3.
// Indices come in threes and must stay below the vertex count: a fourth index leaves a part
// triangle, and index 3 is one past the last vertex.
INSTANTIATE_TEST_SUITE_P(Cases, MeshValidity,
                         ::testing::Values(ValidityCase{"Complete", 3, 3, {0, 1, 2}, true},
                                           ValidityCase{"NoNormalsOrColours", 0, 0, {0, 1, 2}, true},
                                           ValidityCase{"NoTriangles", 3, 3, {}, true},
                                           ValidityCase{"PartTriangle", 3, 3, {0, 1, 2, 0}, false},
                                           ValidityCase{"IndexPastTheEnd", 3, 3, {0, 1, 3}, false},
                                           ValidityCase{"TooFewNormals", 2, 3, {0, 1, 2}, false},
                                           ValidityCase{"TooManyColours", 3, 4, {0, 1, 2}, false}),
                         [](const auto& info) { return info.param.name; });

// The winding decides the sign: the edges (0, 0, 1) and (1, 0, 0), taken in index order, have the
// cross product (0, 1, 0). Swapping two indices would turn the normal down.
TEST(Mesh, RecalculatedNormalsFaceUpForAWaterTriangle) {
    Mesh mesh;
    mesh.SetPositions({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {5, 5, 5}});
    mesh.SetIndices({0, 1, 2});
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.Normals().size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(mesh.Normals()[static_cast<size_t>(i)], glm::vec3(0, 1, 0));
    EXPECT_EQ(mesh.Normals()[3], glm::vec3(0.0f)) << "a vertex no triangle uses has no normal";
}

TEST(Mesh, EveryChangeMovesTheRevision) {
    Mesh mesh;
    const uint64_t start = mesh.Revision();
    mesh.SetPositions({{0, 0, 0}});
    mesh.SetColors({Color(1.0f)});
    mesh.Clear();
    // Three changes, three steps: Clear counts just like the two setters.
    EXPECT_EQ(mesh.Revision(), start + 3);
    EXPECT_EQ(mesh.VertexCount(), 0u);
}

} // namespace
