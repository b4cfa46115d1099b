/*
 * Checks the camera's mapping between world and screen in both directions, its matrices, its
 * viewport and the choice of the main camera. One fixture looks straight down from a known height,
 * so expected pixels and hit points follow from simple trigonometry, and rays are checked against
 * real colliders. A second fixture uses a tilted camera, where mapping a point to the screen and
 * back must return to it and the matrices must give the same pixels. Screen coordinates are in
 * pixels with the origin at the bottom left, and the z of a screen point is its depth along the
 * view direction.
 */
#include "engine/render/Camera.h"

#include "engine/math/MathUtils.h"
#include "engine/physics/LayerMask.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/PrintFields.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

using Engine::LayerMask;

constexpr float SCREEN_W = 1080.0f;
constexpr float SCREEN_H = 1920.0f;
constexpr float HEIGHT = 10.0f;
// Half the view at the water (y = 0) for a 60 degree vertical field of view and a 1080 x 1920 screen.
const float HALF_H = HEIGHT * std::tan(glm::radians(30.0f));
// With a height of 10, HALF_H is 10 * tan(30) = 5.774 and HALF_W is 5.774 * 1080 / 1920 = 3.248.
const float HALF_W = HALF_H * SCREEN_W / SCREEN_H;

// Separate layers let a ray be limited to the balls, to the ground, or allowed to hit both.
constexpr int GROUND_LAYER = 8;
constexpr int MARKER_LAYER = 9;

// A camera 10 units above the water looking straight down (screen up is world +z), balls at the screen
// centre and corners, and a wide ground slab below them.
class CameraScene : public PhysicsTest::PhysicsScene {
protected:
    // The corner balls sit exactly where the edges of the view meet the water, so a ray through a
    // screen corner must hit its ball in the centre.
    CameraScene() {
        Engine::SceneObject& eye = Create("Camera", {0, HEIGHT, 0});
        eye.GetTransform().SetEulerAngles({90, 0, 0});
        camera = &eye.AddComponent<Engine::Camera>();
        const std::pair<const char*, glm::vec2> balls[] = {{"Centre", {0, 0}},
                                                           {"TopRight", {HALF_W, HALF_H}},
                                                           {"TopLeft", {-HALF_W, HALF_H}},
                                                           {"BottomLeft", {-HALF_W, -HALF_H}},
                                                           {"BottomRight", {HALF_W, -HALF_H}}};
        for (const auto& [name, xz] : balls) {
            Engine::SceneObject& ball = Create(name, {xz.x, 0, xz.y});
            ball.SetLayer(MARKER_LAYER);
            AddSphere(ball, 0.4f, true);
        }
        // The slab is 1 thick around y = -1, so its top face lies at -0.5, below the balls, which
        // reach down to -0.4.
        Engine::SceneObject& ground = Create("Ground", {0, -1, 0});
        ground.SetLayer(GROUND_LAYER);
        AddBox(ground, {100, 1, 100});
    }

    Engine::Camera* camera = nullptr;
};

// An expected name of nullptr means that the ray must hit nothing.
struct ScreenRayCase {
    const char* name;
    glm::vec2 screen;
    LayerMask mask;
    float maxDistance;
    const char* expected;
};

void PrintTo(const ScreenRayCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "screen", c.screen, "mask", c.mask, "maxDistance",
                             c.maxDistance, "expected", c.expected);
}

class ScreenRayTest : public CameraScene, public ::testing::WithParamInterface<ScreenRayCase> {};

TEST_P(ScreenRayTest, HitsWhatIsUnderThePoint) {
    const ScreenRayCase& c = GetParam();
    const Engine::Ray ray = camera->ScreenPointToRay(c.screen);
    Engine::RaycastHit hit;
    const bool found = Physics().Raycast(ray, hit, c.maxDistance, c.mask);
    if (c.expected == nullptr) {
        // The message is evaluated on failure alone, that is when something was hit, so the
        // collider is not read after a miss.
        EXPECT_FALSE(found) << hit.collider->GetSceneObject().Name();
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->GetSceneObject().Name(), c.expected);
    if (std::string(c.expected) == "Ground") {
        // The ground's top face is 10.5 below the camera, so the view there is 1.05 times as wide.
        const glm::vec2 ndc(c.screen.x / SCREEN_W * 2 - 1, c.screen.y / SCREEN_H * 2 - 1);
        // Pixel (270, 480) gives ndc (-0.5, -0.5), so the hit is expected at x = -0.5 * 3.248 *
        // 1.05 = -1.705 and z = -0.5 * 5.774 * 1.05 = -3.031.
        EXPECT_NEAR(hit.point.x, ndc.x * HALF_W * 1.05f, 1e-3f);
        EXPECT_NEAR(hit.point.z, ndc.y * HALF_H * 1.05f, 1e-3f);
        EXPECT_NEAR(hit.point.y, -0.5f, 1e-4f);
    }
}

const LayerMask MARKERS = LayerMask::FromLayers({MARKER_LAYER});
const LayerMask GROUND = LayerMask::FromLayers({GROUND_LAYER});
const LayerMask BOTH = LayerMask::FromLayers({MARKER_LAYER, GROUND_LAYER});
const float INF = std::numeric_limits<float>::infinity();

// Pixel (270, 480) lies halfway between the centre and bottom left balls, about 3.3 units from
// either at the water. That is far beyond their radius of 0.4, so the ray reaches the ground or,
// with markers only, nothing. The two length cases lie 0.01 either side of the true distance.
INSTANTIATE_TEST_SUITE_P(
    Points, ScreenRayTest,
    ::testing::Values(ScreenRayCase{"Centre", {540, 960}, MARKERS, INF, "Centre"},
                      ScreenRayCase{"TopRight", {SCREEN_W, SCREEN_H}, MARKERS, INF, "TopRight"},
                      ScreenRayCase{"TopLeft", {0, SCREEN_H}, MARKERS, INF, "TopLeft"},
                      ScreenRayCase{"BottomLeft", {0, 0}, MARKERS, INF, "BottomLeft"},
                      ScreenRayCase{"BottomRight", {SCREEN_W, 0}, BOTH, INF, "BottomRight"},
                      ScreenRayCase{"CentreOnTheGround", {540, 960}, GROUND, INF, "Ground"},
                      ScreenRayCase{"CornerOnTheGround", {SCREEN_W, SCREEN_H}, GROUND, INF, "Ground"},
                      ScreenRayCase{"BetweenBallsOnTheGround", {270, 480}, BOTH, INF, "Ground"},
                      ScreenRayCase{"BetweenBallsMarkersOnly", {270, 480}, MARKERS, INF, nullptr},
                      // From the near plane (0.3 below the camera) to the top of the centre ball: 9.3.
                      ScreenRayCase{"LongEnough", {540, 960}, MARKERS, 9.31f, "Centre"},
                      ScreenRayCase{"TooShort", {540, 960}, BOTH, 9.29f, nullptr}),
    [](const ::testing::TestParamInfo<ScreenRayCase>& info) { return std::string(info.param.name); });

TEST_F(CameraScene, RaysStartOnTheNearPlaneAndLeadAway) {
    for (const glm::vec2 point : {glm::vec2(540, 960), glm::vec2(0, 0), glm::vec2(1080, 1920)}) {
        const Engine::Ray ray = camera->ScreenPointToRay(point);
        // The near distance is measured along the view axis, not along the ray. Corner rays
        // therefore start at the same height as the centre ray, although they leave at an angle.
        EXPECT_NEAR(HEIGHT - ray.origin.y, camera->NearClipPlane(), 1e-5f);
        EXPECT_LT(ray.direction.y, 0.0f);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    }
}

struct ProjectionCase {
    const char* name;
    glm::vec3 world;
    glm::vec3 screen;
};

void PrintTo(const ProjectionCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "world", c.world, "screen", c.screen);
}

class WorldToScreenTest : public CameraScene, public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(WorldToScreenTest, GivesPixelsAndDepth) {
    const ProjectionCase& c = GetParam();
    const glm::vec3 s = camera->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
    EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
}

// For the nearer point the view is only half as wide, so HALF_W lies at ndc 2 and lands on pixel
// (2 + 1) / 2 * 1080 = 1620. The point behind the camera is on the view axis, so it keeps the
// centre pixel, and its negative depth is what marks it as behind.
INSTANTIATE_TEST_SUITE_P(
    Points, WorldToScreenTest,
    ::testing::Values(ProjectionCase{"Centre", {0, 0, 0}, {540, 960, 10}},
                      ProjectionCase{"TopRight", {HALF_W, 0, HALF_H}, {1080, 1920, 10}},
                      ProjectionCase{"BottomLeft", {-HALF_W, 0, -HALF_H}, {0, 0, 10}},
                      // Half as deep, so the same offset lands twice as far out: off the screen.
                      ProjectionCase{"Nearer", {HALF_W, 5, 0}, {1620, 960, 5}},
                      ProjectionCase{"Behind", {0, 20, 0}, {540, 960, -10}}),
    [](const ::testing::TestParamInfo<ProjectionCase>& info) { return std::string(info.param.name); });

// The point is level with the camera, so its depth is 0 and a plain perspective division would
// give infinity. The depth must still be reported as exactly 0.
TEST_F(CameraScene, InTheCameraPlaneTheAnswerStaysFinite) {
    const glm::vec3 s = camera->WorldToScreenPoint({1, HEIGHT, 0});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    EXPECT_EQ(s.z, 0.0f);
}

// A camera at an odd angle: the ray through a point's screen position passes through the point, and the
// matrices agree with the screen mapping.
class ObliqueCameraTest : public PhysicsTest::PhysicsScene {
protected:
    // Rotation about three axes and a different field of view expose swapped axes or signs that
    // the symmetric view from above could hide.
    ObliqueCameraTest() {
        Engine::SceneObject& eye = Create("Camera", {3, 7, -12});
        eye.GetTransform().SetEulerAngles({35, -20, 5});
        camera = &eye.AddComponent<Engine::Camera>();
        camera->SetFieldOfView(45.0f);
    }
    Engine::Camera* camera = nullptr;
};

TEST_F(ObliqueCameraTest, ScreenPointAndRayAreInverses) {
    const glm::vec3 points[] = {{0, 0, 0}, {4, -1, 6}, {-8, 2, 20}, {1, 1, -3}};
    for (const glm::vec3& p : points) {
        const glm::vec3 s = camera->WorldToScreenPoint(p);
        // The points must lie in front of the camera, since the ray leads forward and could not
        // pass through one behind it.
        ASSERT_GT(s.z, 0.0f);
        const Engine::Ray ray = camera->ScreenPointToRay({s.x, s.y});
        const glm::vec3 toPoint = p - ray.origin;
        // Taking away the part of toPoint that runs along the ray leaves the sideways distance
        // from the ray to the point. This relies on the direction having unit length.
        const glm::vec3 off = toPoint - ray.direction * glm::dot(toPoint, ray.direction);
        EXPECT_LT(glm::length(off), 1e-3f) << p.x << " " << p.y << " " << p.z;
    }
}

TEST_F(ObliqueCameraTest, MatricesAgreeWithTheScreenMapping) {
    const glm::mat4 viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
    const glm::vec3 points[] = {{0, 0, 0}, {4, -1, 6}, {-8, 2, 20}};
    for (const glm::vec3& p : points) {
        const glm::vec4 clip = viewProjection * glm::vec4(p, 1.0f);
        // Dividing by w gives ndc from -1 to 1 across the view, which the lines below turn into
        // pixels: ndc 0 becomes 540 across and 960 up.
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        const glm::vec3 s = camera->WorldToScreenPoint(p);
        EXPECT_NEAR((ndc.x + 1.0f) * 0.5f * SCREEN_W, s.x, 1e-2f);
        EXPECT_NEAR((ndc.y + 1.0f) * 0.5f * SCREEN_H, s.y, 1e-2f);
        // View space is left-handed with +z forward: its z is the depth.
        EXPECT_NEAR((camera->ViewMatrix() * glm::vec4(p, 1.0f)).z, s.z, 1e-4f);
    }
    const Engine::Transform& t = camera->GetTransform();
    // The near plane must map to depth -1 and the far plane to 1, the clip range OpenGL uses by
    // default.
    for (const auto& [distance, depth] :
         {std::pair{camera->NearClipPlane(), -1.0f}, {camera->FarClipPlane(), 1.0f}}) {
        const glm::vec4 clip = viewProjection * glm::vec4(t.Position() + t.Forward() * distance, 1.0f);
        EXPECT_NEAR(clip.z / clip.w, depth, 1e-3f);
    }
}

TEST_F(CameraScene, AspectAndViewportFollowTheScreen) {
    EXPECT_NEAR(camera->Aspect(), SCREEN_W / SCREEN_H, 1e-6f);
    platform.SetScreenSize({1920, 1080});
    EXPECT_NEAR(camera->Aspect(), 1920.0f / 1080.0f, 1e-6f);
    // The rectangle is given in fractions of the screen: the right half of 1920 x 1080 starts at
    // pixel 960 and is 960 wide. The aspect then follows the viewport, not the whole screen.
    camera->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    EXPECT_EQ(camera->PixelRect(), glm::vec4(960, 0, 960, 1080));
    EXPECT_NEAR(camera->Aspect(), 960.0f / 1080.0f, 1e-6f);
    // The viewport's centre looks straight ahead.
    const Engine::Ray ray = camera->ScreenPointToRay({1440, 540});
    EXPECT_NEAR(glm::distance(ray.direction, glm::vec3(0, -1, 0)), 0.0f, 1e-5f);
    // A screen without area has no ratio, so the aspect falls back to 1 instead of dividing by
    // zero.
    platform.SetScreenSize({0, 0});
    EXPECT_EQ(camera->Aspect(), 1.0f);
}

using CameraRegistry = PhysicsTest::PhysicsScene;

// The tagged camera wins although it was added later. Disabling the component or deactivating its
// object takes a camera out of the choice, and null is the answer when none is left.
TEST_F(CameraRegistry, MainCameraPrefersTheTaggedOne) {
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
    Engine::SceneObject& first = Create("First");
    auto& plain = first.AddComponent<Engine::Camera>();
    EXPECT_EQ(Engine::Camera::Main(), &plain);
    Engine::SceneObject& second = Create("Second");
    second.SetTag("MainCamera");
    auto& tagged = second.AddComponent<Engine::Camera>();
    EXPECT_EQ(Engine::Camera::Main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Engine::Camera::Main(), &plain);
    first.SetActive(false);
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
    // The tagged camera is enabled again before its object is destroyed, so the final null comes
    // from the destruction. The first object is still inactive and cannot step in.
    tagged.SetEnabled(true);
    Engine::Destroy(second);
    Step();
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
}

} // namespace
