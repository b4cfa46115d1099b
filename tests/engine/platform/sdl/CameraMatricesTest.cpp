#include "engine/platform/sdl/gles2/CameraMatrices.h"

#include "engine/math/MathUtils.h"
#include "engine/platform/sdl/gles2/FlatMeshData.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>

namespace {

using Engine::CameraMatrices;

glm::vec3 Ndc(const CameraMatrices& camera, glm::vec3 world) {
    const glm::vec4 clip = camera.ViewProjection() * glm::vec4(world, 1.0f);
    return glm::vec3(clip) / clip.w;
}

// A camera at the origin looking along +z: the engine's left-handed conventions seen through GL.
CameraMatrices Ahead() {
    return CameraMatrices::FromTransform({0, 0, 0}, glm::quat(1, 0, 0, 0), 60.0f, 1.0f, 1.0f, 100.0f);
}

struct ProjectCase {
    const char* label;
    glm::vec3 world;
    glm::vec3 sign; // expected sign of each NDC component (0: near zero)
};

void PrintTo(const ProjectCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "label", c.label, "world", c.world, "sign", c.sign);
}

class CameraProjection : public ::testing::TestWithParam<ProjectCase> {};

TEST_P(CameraProjection, LeftHandedAxesLandWhereTheScreenExpects) {
    const glm::vec3 ndc = Ndc(Ahead(), GetParam().world);
    for (int i = 0; i < 2; ++i) {
        if (GetParam().sign[i] == 0.0f)
            EXPECT_NEAR(ndc[i], 0.0f, 1e-5f) << GetParam().label << " axis " << i;
        else
            EXPECT_GT(ndc[i] * GetParam().sign[i], 0.0f) << GetParam().label << " axis " << i;
    }
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Points, CameraProjection,
                         ::testing::Values(ProjectCase{"straight ahead", {0, 0, 10}, {0, 0, 0}},
                                           ProjectCase{"right", {2, 0, 10}, {1, 0, 0}},
                                           ProjectCase{"up", {0, 2, 10}, {0, 1, 0}},
                                           ProjectCase{"left and down", {-2, -1, 10}, {-1, -1, 0}}));

TEST(CameraMatrices, DepthRunsFromMinusOneAtNearToOneAtFar) {
    EXPECT_NEAR(Ndc(Ahead(), {0, 0, 1}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(Ndc(Ahead(), {0, 0, 100}).z, 1.0f, 1e-4f);
}

TEST(CameraMatrices, TurnedCameraLooksAlongItsOwnForward) {
    const glm::quat down = Engine::Math::Euler(60.0f, 30.0f, 0.0f);
    const glm::vec3 eye{1.0f, 20.0f, -8.0f};
    const auto camera = CameraMatrices::FromTransform(eye, down, 40.0f, 0.5625f, 0.5f, 200.0f);
    const glm::vec3 ndc = Ndc(camera, eye + down * glm::vec3(0, 0, 25));
    EXPECT_NEAR(ndc.x, 0.0f, 1e-4f);
    EXPECT_NEAR(ndc.y, 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(CameraMatrices::FromMatrices(camera.view, camera.projection).position, eye),
                0.0f, 1e-4f);
}

// Faces wound clockwise seen from outside must stay clockwise on screen: the renderer culls the others.
TEST(CameraMatrices, OutsideFacesStayClockwiseOnScreen) {
    Engine::FlatMeshData mesh;
    mesh.AddTriangle({-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 1, 1, 1}); // clockwise seen from above
    ASSERT_GT(mesh.Vertices()[0].normal.y, 0.99f);
    const glm::quat down = Engine::Math::Euler(60.0f, 0.0f, 0.0f);
    const auto camera =
        CameraMatrices::FromTransform(-(down * glm::vec3(0, 0, 1)) * 10.0f, down, 40.0f, 1.0f, 0.5f, 50.0f);
    const glm::vec2 a = glm::vec2(Ndc(camera, mesh.Vertices()[0].position));
    const glm::vec2 b = glm::vec2(Ndc(camera, mesh.Vertices()[1].position));
    const glm::vec2 c = glm::vec2(Ndc(camera, mesh.Vertices()[2].position));
    const float signedArea = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    EXPECT_LT(signedArea, 0.0f); // negative: clockwise with y up
}

TEST(FlatMeshData, QuadIsTwoTrianglesSharingOneNormal) {
    Engine::FlatMeshData mesh;
    mesh.AddQuad({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, 0, 0, 1}); // clockwise seen from -z
    ASSERT_EQ(mesh.Vertices().size(), 6u);
    for (const auto& v : mesh.Vertices())
        EXPECT_NEAR(glm::distance(v.normal, glm::vec3(0, 0, -1)), 0.0f, 1e-6f);
}

} // namespace
