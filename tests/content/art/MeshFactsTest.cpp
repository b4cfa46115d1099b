/*
 * Feeds MeshFacts small meshes whose faults are known and checks that it reports them. A sound
 * tetrahedron is damaged in three ways, by flipping a face, dropping one and turning the whole
 * inside out, and each version is built with unshared corners and matching normals so that only
 * the intended fault can show. A separate hand-written quad covers shared corners and a wrong
 * normal, which that builder cannot produce.
 */
#include "tests/content/art/MeshFacts.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Velora::Tidewatch::Content::Testing::MeshFacts;

// A tetrahedron, each face wound so cross(b - a, c - a) points out, with unshared corners and face normals.
std::vector<std::array<glm::vec3, 3>> Tetrahedron() {
    // Three faces touch the origin and add no volume, so the total of 1/6 comes from the fourth
    // face alone.
    const glm::vec3 o(0, 0, 0), x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    return {{o, x, z}, {o, y, x}, {o, z, y}, {x, y, z}};
}

Engine::Mesh MeshOf(const std::vector<std::array<glm::vec3, 3>>& faces) {
    std::vector<glm::vec3> positions, normals;
    std::vector<uint32_t> indices;
    for (const auto& f : faces) {
        const glm::vec3 n = glm::normalize(glm::cross(f[1] - f[0], f[2] - f[0]));
        for (const glm::vec3& p : f) {
            // The index is taken before the push, so every corner gets a vertex of its own: 0 to
            // 11 for four faces.
            indices.push_back(static_cast<uint32_t>(positions.size()));
            positions.push_back(p);
            normals.push_back(n);
        }
    }
    Engine::Mesh mesh;
    mesh.SetPositions(positions);
    mesh.SetNormals(normals);
    mesh.SetIndices(indices);
    return mesh;
}

// The outward flag is only read when closed is true.
struct FaultCase {
    std::string name;
    std::vector<std::array<glm::vec3, 3>> faces;
    bool closed;
    bool outward;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "faces", c.faces, "closed", c.closed, "outward",
                             c.outward);
}

class MeshFactsFaults : public ::testing::TestWithParam<FaultCase> {};

// The mesh checks are only as good as their ability to see a broken mesh.
TEST_P(MeshFactsFaults, SeesHolesAndFlippedFaces) {
    const FaultCase& c = GetParam();
    const MeshFacts facts = MeshFacts::Of(MeshOf(c.faces));
    EXPECT_EQ(facts.unmatchedEdges == 0, c.closed);
    // Parts are joined by touching corners, whatever the winding, so a flipped or missing face
    // still leaves one part.
    ASSERT_EQ(facts.partVolumes.size(), 1u);
    // Only a closed surface encloses a volume.
    if (c.closed) {
        EXPECT_EQ(facts.partVolumes[0] > 0.0f, c.outward);
    }
    EXPECT_EQ(facts.sharedVertices, 0u);
    // MeshOf derives the normals from the winding, so a flipped face still agrees with its own
    // normal.
    EXPECT_EQ(facts.badNormals, 0u);
}

std::vector<FaultCase> Faults() {
    const auto good = Tetrahedron();
    auto flipped = good;
    // The face now runs its three edges the same way as its neighbours do, so none of them has a
    // partner.
    std::swap(flipped[3][1], flipped[3][2]);
    auto holed = good;
    holed.pop_back();
    auto inverted = good;
    // With every face reversed the edges still pair up, so only the sign of the volume, now -1/6,
    // gives the fault away.
    for (auto& f : inverted)
        std::swap(f[1], f[2]);
    return {{"Sound", good, true, true},
            {"OneFaceFlipped", flipped, false, true},
            {"FaceMissing", holed, false, true},
            {"InsideOut", inverted, true, false}};
}

INSTANTIATE_TEST_SUITE_P(Content, MeshFactsFaults, ::testing::ValuesIn(Faults()),
                         [](const auto& info) { return info.param.name; });

TEST(MeshFacts, CountsSharedCornersAndWrongNormals) {
    Engine::Mesh mesh;
    mesh.SetPositions({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}});
    mesh.SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, -1, 0}});
    // Two triangles share vertices 1 and 2. Both face up, so the downward normal of vertex 3 is
    // the one that disagrees.
    mesh.SetIndices({0, 1, 2, 2, 1, 3});
    const MeshFacts facts = MeshFacts::Of(mesh);
    EXPECT_EQ(facts.sharedVertices, 2u);
    EXPECT_GT(facts.badNormals, 0u);
    EXPECT_EQ(facts.Size(), glm::vec3(1, 0, 1));
}

} // namespace
