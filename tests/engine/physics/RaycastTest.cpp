/*
 * Casts rays through small scenes and checks which collider is reported, at what distance and with
 * which normal. One fixture lines up three shapes on different layers to test masks, limits,
 * triggers and disabled objects; the placement tests instead build a parent and child and measure
 * how transforms move a box. Most expected distances follow from the ray's start and the nearest
 * face, so changing a position or size means recomputing them.
 */
#include "tests/engine/physics/PhysicsScene.h"

#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/PrintFields.h"

#include <limits>

namespace PhysicsTest {
namespace {

using Engine::LayerMask;
using Engine::QueryTriggerInteraction;
using Engine::RaycastHit;

const float INF = std::numeric_limits<float>::infinity();

// Along the x axis from x = -10: a solid sphere at x = 0 (layer 8), a trigger box at x = 5 (layer 9) and a
// solid capsule lying along z at x = 10 (layer 10).
class RaycastScene : public PhysicsScene {
protected:
    // For a ray from x = -10 towards +x, the sphere's surface at x = -1 is 9 away, the box's face
    // at x = 4 is 14 away, and the capsule's side at x = 9.5 is 19.5 away. The cases below use
    // these numbers.
    RaycastScene() {
        Engine::SceneObject& sphere = Create("Sphere", {0, 0, 0});
        sphere.SetLayer(8);
        AddSphere(sphere, 1.0f);
        Engine::SceneObject& box = Create("Box", {5, 0, 0});
        box.SetLayer(9);
        AddBox(box, glm::vec3(2.0f), true);
        Engine::SceneObject& capsule = Create("Capsule", {10, 0, 0});
        capsule.SetLayer(10);
        auto& c = capsule.AddComponent<Engine::CapsuleCollider>();
        // With its axis along z the capsule turns its round side to the ray, so the distance
        // depends on the default radius of 0.5 and not on the height.
        c.SetDirection(Engine::CapsuleCollider::Direction::Z);
    }
};

// A null expected name means the ray must miss, and the distance is then not looked at.
struct MaskCase {
    const char* name;
    LayerMask mask;
    float maxDistance;
    QueryTriggerInteraction triggers;
    const char* expected;
    float distance;
};

// GoogleTest finds this overload by argument type and uses it to show the parameter's fields when
// a case fails.
void PrintTo(const MaskCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "mask", c.mask, "maxDistance", c.maxDistance, "triggers",
                             c.triggers, "expected", c.expected, "distance", c.distance);
}

class RaycastMaskTest : public RaycastScene, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(RaycastMaskTest, HitsTheNearestColliderTheMaskAllows) {
    const MaskCase& c = GetParam();
    RaycastHit hit;
    const bool found = Physics().Raycast({-10, 0, 0}, {1, 0, 0}, hit, c.maxDistance, c.mask, c.triggers);
    if (c.expected == nullptr) {
        EXPECT_FALSE(found);
        // A miss has to leave the hit without a collider, so callers can test either the result or
        // the pointer.
        EXPECT_EQ(hit.collider, nullptr);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->GetSceneObject().Name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    // The ray runs along +x, so only x changes: a distance of 14 puts the point at x = 4.
    EXPECT_NEAR(hit.point.x, -10.0f + c.distance, 1e-4f);
    // The normal points back towards the ray's origin.
    EXPECT_NEAR(glm::distance(hit.normal, glm::vec3(-1, 0, 0)), 0.0f, 1e-4f);
}

// The limit is inclusive: the box at 14 is missed with 13.9 and found with 14.0. A negative limit
// finds nothing, even with all layers allowed. The names also become test names, so they must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Masks, RaycastMaskTest,
    ::testing::Values(MaskCase{"Everything", LayerMask::Everything(), INF, QueryTriggerInteraction::Collide,
                               "Sphere", 9.0f},
                      MaskCase{"SkipsLayersOutsideTheMask", LayerMask::FromLayers({9, 10}), INF,
                               QueryTriggerInteraction::Collide, "Box", 14.0f},
                      MaskCase{"TriggersIgnoredWhenAsked", LayerMask::FromLayers({9, 10}), INF,
                               QueryTriggerInteraction::Ignore, "Capsule", 19.5f},
                      MaskCase{"OnlyOneLayer", LayerMask::FromLayers({10}), INF,
                               QueryTriggerInteraction::Collide, "Capsule", 19.5f},
                      MaskCase{"LimitStopsShort", LayerMask::FromLayers({9, 10}), 13.9f,
                               QueryTriggerInteraction::Collide, nullptr, 0.0f},
                      MaskCase{"LimitReachesExactly", LayerMask::FromLayers({9}), 14.0f,
                               QueryTriggerInteraction::Collide, "Box", 14.0f},
                      MaskCase{"EmptyMask", LayerMask(0u), INF, QueryTriggerInteraction::Collide, nullptr,
                               0.0f},
                      MaskCase{"NegativeLimit", LayerMask::Everything(), -1.0f,
                               QueryTriggerInteraction::Collide, nullptr, 0.0f}),
    [](const ::testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

TEST_F(RaycastScene, IgnoresInactiveAndDisabledColliders) {
    RaycastHit hit;
    Engine::SceneObject* sphere = runtime.Scenes().ActiveScene().Find("Sphere");
    sphere->SetActive(false);
    // No mask or trigger setting is passed, so this also shows that a default query reports
    // trigger colliders.
    ASSERT_TRUE(Physics().Raycast({-10, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->GetSceneObject().Name(), "Box");

    sphere->SetActive(true);
    // Only the component is switched off here; its object stays active, unlike the sphere's above.
    runtime.Scenes().ActiveScene().Find("Box")->GetComponent<Engine::BoxCollider>()->SetEnabled(false);
    ASSERT_TRUE(Physics().Raycast({20, 0, 0}, {-1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->GetSceneObject().Name(), "Capsule");
    // Starts between the capsule and the box. An enabled box would be hit at x = 6, so reaching
    // the sphere proves it was skipped.
    ASSERT_TRUE(Physics().Raycast({7, 0, 0}, {-1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->GetSceneObject().Name(), "Sphere");
}

TEST_F(RaycastScene, DefaultMaskSkipsTheIgnoreRaycastLayer) {
    // Layer 2 is the one left out of the default raycast mask, which applies because the call
    // below passes none.
    runtime.Scenes().ActiveScene().Find("Sphere")->SetLayer(2);
    RaycastHit hit;
    ASSERT_TRUE(Physics().Raycast({-10, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->GetSceneObject().Name(), "Box");
}

TEST_F(RaycastScene, AZeroDirectionHitsNothing) {
    RaycastHit hit;
    EXPECT_FALSE(Physics().Raycast({-10, 0, 0}, {0, 0, 0}, hit));
}

TEST_F(RaycastScene, ARayStartingInsideAColliderPassesThroughIt) {
    RaycastHit hit;
    // x = 0.5 lies inside the sphere of radius 1. Its far side at x = 1 is not reported, and the
    // next surface is the box's at x = 4.
    ASSERT_TRUE(Physics().Raycast({0.5f, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->GetSceneObject().Name(), "Box");
}

// The collider's placement follows its object: position, rotation, scale and parents.
struct PlacementCase {
    const char* name;
    glm::vec3 parentPosition;
    glm::vec3 parentScale;
    glm::vec3 eulerDegrees;
    // The ray starts at y = 100 and points down, so this is 100 minus the height of the box's top.
    float expectedDistance;
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "parentPosition", c.parentPosition, "parentScale",
                             c.parentScale, "eulerDegrees", c.eulerDegrees, "expectedDistance",
                             c.expectedDistance);
}

class ColliderPlacementTest : public PhysicsScene, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ColliderPlacementTest, BoxFollowsItsTransform) {
    const PlacementCase& c = GetParam();
    Engine::SceneObject& parent = Create("Parent", c.parentPosition);
    // Scale and offset sit on the parent and rotation on the child, so the collider has to combine
    // both transforms.
    parent.GetTransform().SetLocalScale(c.parentScale);
    Engine::SceneObject& child = runtime.Scenes().ActiveScene().CreateObject("Child", &parent.GetTransform());
    child.GetTransform().SetLocalEulerAngles(c.eulerDegrees);
    // Together with the raised centre this spans y = -0.5 to 1.5. Being off centre, the box gives
    // a different top when turned over, which a centred one would not.
    auto& box = AddBox(child, glm::vec3(1.0f, 2.0f, 1.0f));
    box.SetCenter({0.0f, 0.5f, 0.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics().Raycast({0, 100, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Placements, ColliderPlacementTest,
                         ::testing::Values(
                             // Top face at centre 0.5 + half height 1.
                             PlacementCase{"Plain", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, 98.5f},
                             PlacementCase{"ParentMoved", {0, 10, 0}, {1, 1, 1}, {0, 0, 0}, 88.5f},
                             // Scale doubles the centre offset and the size: top at 1 + 2.
                             PlacementCase{"ParentScaled", {0, 0, 0}, {2, 2, 2}, {0, 0, 0}, 97.0f},
                             // Upside down: the centre goes to -0.5, the top face to 0.5.
                             PlacementCase{"TurnedOver", {0, 0, 0}, {1, 1, 1}, {180, 0, 0}, 99.5f},
                             // Lying on its side: the box's height runs along x, its top is at 0.5.
                             PlacementCase{"OnItsSide", {0, 0, 0}, {1, 1, 1}, {0, 0, 90}, 99.5f}),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PhysicsScene, SphereAndCapsuleScaleWithTheirObject) {
    Engine::SceneObject& ball = Create("Ball", {0, 0, 0});
    // The largest factor, 3, is on y, across the ray: the radius becomes 0.5 * 3 = 1.5, so the ray
    // from x = -10 hits at x = -1.5 after 8.5.
    ball.GetTransform().SetLocalScale({1, 3, 2});
    AddSphere(ball, 0.5f);
    Engine::SceneObject& pill = Create("Pill", {10, 0, 0});
    pill.GetTransform().SetLocalScale({2, 3, 1});
    pill.AddComponent<Engine::CapsuleCollider>();
    RaycastHit hit;
    // The radius takes the largest axis of the scale.
    ASSERT_TRUE(Physics().Raycast({-10, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
    // Height 2 scaled by 3 along y; radius 0.5 scaled by 2 (the larger of x and z).
    ASSERT_TRUE(Physics().Raycast({10, 100, 0}, {0, -1, 0}, hit));
    // The caps are part of the height: half of 2 * 3 puts the top at y = 3, not at 3 plus the
    // radius.
    EXPECT_NEAR(hit.distance, 97.0f, 1e-4f);
    // The direction is about 51 long, so this also covers one that is not normalized. It aims at
    // the pill's centre and passes well clear of the ball.
    ASSERT_TRUE(Physics().Raycast({0, 0, 50}, {10, 0, -50}, hit));
    EXPECT_EQ(hit.collider->GetSceneObject().Name(), "Pill");
}

TEST_F(PhysicsScene, CollidersLeaveTheWorldWhenDestroyed) {
    Engine::SceneObject& a = Create("A");
    AddSphere(a, 1.0f);
    AddBox(Create("B"), glm::vec3(1.0f));
    EXPECT_EQ(Physics().ColliderCount(), 2u);
    Engine::Destroy(a);
    // Destruction is deferred: the collider still counts until the next frame has run.
    EXPECT_EQ(Physics().ColliderCount(), 2u);
    Step();
    EXPECT_EQ(Physics().ColliderCount(), 1u);
}

} // namespace
} // namespace PhysicsTest
