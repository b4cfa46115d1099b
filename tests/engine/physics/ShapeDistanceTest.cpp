/*
 * Tests the geometry beneath the colliders without a scene or runtime: distances between shape
 * cores, overlap once radii are counted, ray entry points and closest points. The tables build
 * ColliderShape values directly and compare against results that can be worked out by hand. Core
 * distance ignores the radius, while the overlap, ray and closest-point tests include it, so a
 * shape with radius zero is its own core.
 */
#include "engine/physics/ShapeDistance.h"
#include "engine/math/MathUtils.h"
#include "tests/support/PrintFields.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using Engine::ColliderShape;

const glm::mat3 IDENTITY(1.0f);

ColliderShape Point(const glm::vec3& c) {
    return ColliderShape::Sphere(c, 0.0f);
}
// The last argument is half the size, so the box reaches 1 to each side of its centre and is 2
// wide.
ColliderShape UnitBox(const glm::vec3& c, const glm::mat3& axes = IDENTITY) {
    return ColliderShape::Box(c, axes, glm::vec3(1.0f));
}
// The two points are the ends of the core line, not the tips of the caps; with radius zero they
// coincide.
ColliderShape Segment(const glm::vec3& a, const glm::vec3& b) {
    return ColliderShape::Capsule(a, b, 0.0f);
}

struct DistanceCase {
    const char* name;
    ColliderShape a;
    // The movement that brought shape a to where it stands, so its path runs from a - travelA to
    // a. A point at x = 5 with a travel of 10 started at x = -5 and crossed the origin. With a at
    // -2 and a travel of 3 it came from -5 and never got closer than 2.
    glm::vec3 travelA;
    ColliderShape b;
    float expected;
};

void PrintTo(const DistanceCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "a", c.a, "travelA", c.travelA, "b", c.b, "expected",
                             c.expected);
}

class CoreDistanceTest : public ::testing::TestWithParam<DistanceCase> {};

// The expected distance is the smallest along the whole path, and it is 0 for cores that touch or
// overlap, never negative.
TEST_P(CoreDistanceTest, MatchesTheGeometry) {
    const DistanceCase& c = GetParam();
    EXPECT_NEAR(Engine::CoreDistance(c.a, c.travelA, c.b), c.expected, 1e-4f);
    // The distance does not depend on which shape is asked first when nothing moves.
    if (c.travelA == glm::vec3(0.0f)) {
        EXPECT_NEAR(Engine::CoreDistance(c.b, glm::vec3(0.0f), c.a), c.expected, 1e-4f);
    }
}

// Turning the unit box by 45 degrees about y points an edge along x, so it reaches sqrt(2) instead
// of 1. The expected values for turned boxes rest on this.
const glm::mat3 TURNED_45 = glm::mat3_cast(Engine::Math::Euler(0.0f, 45.0f, 0.0f));
const glm::mat3 TURNED_ODD = glm::mat3_cast(Engine::Math::Euler(30.0f, 20.0f, 10.0f));

// For shapes at rest the value is the gap between the nearest features. The point (3, 3, 0) is
// closest to the box edge at (1, 1, 0), so sqrt(4 + 4) = sqrt(8). The turned box at x = 3 reaches
// back to 3 - sqrt(2), and the other box's face is at 1, leaving 2 - sqrt(2), about 0.59.
INSTANTIATE_TEST_SUITE_P(
    Cores, CoreDistanceTest,
    ::testing::Values(
        DistanceCase{"PointToPoint", Point({0, 0, 0}), {}, Point({3, 4, 0}), 5.0f},
        DistanceCase{"PointToBoxFace", Point({3, 0, 0}), {}, UnitBox({0, 0, 0}), 2.0f},
        DistanceCase{"PointToBoxEdge", Point({3, 3, 0}), {}, UnitBox({0, 0, 0}), std::sqrt(8.0f)},
        DistanceCase{"PointToBoxCorner", Point({2, 2, 2}), {}, UnitBox({0, 0, 0}), std::sqrt(3.0f)},
        DistanceCase{"PointInsideBox", Point({0.5f, 0.2f, -0.3f}), {}, UnitBox({0, 0, 0}), 0.0f},
        DistanceCase{"BoxToTurnedBoxCorner",
                     UnitBox({0, 0, 0}),
                     {},
                     UnitBox({3, 0, 0}, TURNED_45),
                     2.0f - std::sqrt(2.0f)},
        DistanceCase{"BoxesOverlapping", UnitBox({0, 0, 0}), {}, UnitBox({1.5f, 0.5f, 0}, TURNED_ODD), 0.0f},
        DistanceCase{"BoxesFaceToFace", UnitBox({0, 0, 0}), {}, UnitBox({0, 0, 5}), 3.0f},
        DistanceCase{
            "ParallelSegments", Segment({0, -1, 0}, {0, 1, 0}), {}, Segment({3, 0, 0}, {3, 5, 0}), 3.0f},
        DistanceCase{
            "SkewSegments", Segment({-1, 0, 0}, {1, 0, 0}), {}, Segment({0, 2, -1}, {0, 2, 1}), 2.0f},
        DistanceCase{"SegmentEndToBox", Segment({0, 3, 0}, {0, 6, 0}), {}, UnitBox({0, 0, 0}), 2.0f},
        DistanceCase{"SegmentThroughBox", Segment({0, -3, 0}, {0, 3, 0}), {}, UnitBox({0, 0, 0}), 0.0f},
        // A point that crossed another within its move meets it, though it stands far away at the end.
        DistanceCase{"MoveCrossesPoint", Point({5, 0, 0}), {10, 0, 0}, Point({0, 0, 0}), 0.0f},
        DistanceCase{"MovePassesBeside", Point({5, 0, 0}), {10, 0, 0}, Point({0, 1, 0}), 1.0f},
        DistanceCase{"MoveStopsShort", Point({-2, 0, 0}), {3, 0, 0}, Point({0, 0, 0}), 2.0f},
        DistanceCase{"MoveStartsBeyond", Point({6, 0, 0}), {1, 0, 0}, Point({0, 0, 0}), 5.0f},
        DistanceCase{"BoxMovesThroughThinBox",
                     UnitBox({0, 0, 10}),
                     {0, 0, 20},
                     ColliderShape::Box({0, 0, 0}, IDENTITY, {5, 5, 0.01f}),
                     0.0f},
        DistanceCase{
            "SegmentMovesSideways", Segment({-1, 0, 3}, {1, 0, 3}), {0, 0, 6}, Point({0, 0.5f, 0}), 0.5f}),
    [](const ::testing::TestParamInfo<DistanceCase>& info) { return std::string(info.param.name); });

struct OverlapCase {
    const char* name;
    ColliderShape a;
    ColliderShape b;
    bool overlaps;
};

void PrintTo(const OverlapCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "a", c.a, "b", c.b, "overlaps", c.overlaps);
}

class ShapesOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ShapesOverlapTest, CountsTheRadii) {
    const OverlapCase& c = GetParam();
    // No travel is given, so this tests the shapes where they stand.
    EXPECT_EQ(Engine::ShapesOverlap(c.a, glm::vec3(0.0f), c.b), c.overlaps);
}

// Each pair of cases sits just either side of contact. The sphere at (2, 2, 0) is sqrt(2), about
// 1.414, from the box edge, so a radius of 1.4 falls short and 1.45 reaches. The capsule and
// sphere radii add up to 1.1, which lies between the core distances 1.0 and 1.2; at y = 1.9 the
// sphere is still beside the capsule's core line, so only x counts.
INSTANTIATE_TEST_SUITE_P(
    Radii, ShapesOverlapTest,
    ::testing::Values(OverlapCase{"SpheresApart", ColliderShape::Sphere({0, 0, 0}, 1.0f),
                                  ColliderShape::Sphere({2.1f, 0, 0}, 1.0f), false},
                      OverlapCase{"SpheresMeet", ColliderShape::Sphere({0, 0, 0}, 1.0f),
                                  ColliderShape::Sphere({1.9f, 0, 0}, 1.0f), true},
                      OverlapCase{"SphereNearBoxEdgeApart", ColliderShape::Sphere({2, 2, 0}, 1.4f),
                                  UnitBox({0, 0, 0}), false},
                      OverlapCase{"SphereNearBoxEdgeMeets", ColliderShape::Sphere({2, 2, 0}, 1.45f),
                                  UnitBox({0, 0, 0}), true},
                      OverlapCase{"CapsuleBesideSphere", ColliderShape::Capsule({0, -2, 0}, {0, 2, 0}, 0.5f),
                                  ColliderShape::Sphere({1.2f, 1.9f, 0}, 0.6f), false},
                      OverlapCase{"CapsuleTouchesSphere", ColliderShape::Capsule({0, -2, 0}, {0, 2, 0}, 0.5f),
                                  ColliderShape::Sphere({1.0f, 1.9f, 0}, 0.6f), true}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

// Distance and normal matter only when a hit is expected; the misses fill them with zeros.
struct RayCase {
    const char* name;
    ColliderShape shape;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    bool hits;
    float distance;
    glm::vec3 normal;
};

void PrintTo(const RayCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "shape", c.shape, "origin", c.origin, "direction",
                             c.direction, "maxDistance", c.maxDistance, "hits", c.hits, "distance",
                             c.distance, "normal", c.normal);
}

class ShapeRaycastTest : public ::testing::TestWithParam<RayCase> {};

TEST_P(ShapeRaycastTest, FindsTheEntryPoint) {
    const RayCase& c = GetParam();
    // A value no case expects, so a hit that failed to write its distance would be noticed.
    float distance = -1.0f;
    glm::vec3 normal(0.0f);
    // The direction is normalized here so that distances come out in world units, whatever length
    // the table uses. ASSERT stops the case on a mismatch, since the checks below would then mean
    // nothing.
    ASSERT_EQ(c.shape.Raycast(c.origin, glm::normalize(c.direction), c.maxDistance, distance, normal),
              c.hits);
    if (!c.hits)
        return;
    EXPECT_NEAR(distance, c.distance, 1e-4f);
    EXPECT_NEAR(glm::distance(normal, c.normal), 0.0f, 1e-4f);
}

const float INF = std::numeric_limits<float>::infinity();
const glm::vec3 DOWN(0, -1, 0);

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShapeRaycastTest,
    ::testing::Values(
        RayCase{"SphereFromAbove",
                ColliderShape::Sphere({0, 0, 0}, 1.0f),
                {0, 5, 0},
                DOWN,
                INF,
                true,
                4.0f,
                {0, 1, 0}},
        RayCase{
            "SphereMissed", ColliderShape::Sphere({0, 0, 0}, 1.0f), {1.1f, 5, 0}, DOWN, INF, false, 0, {}},
        RayCase{
            "SphereBehind", ColliderShape::Sphere({0, 0, 0}, 1.0f), {0, 5, 0}, {0, 1, 0}, INF, false, 0, {}},
        RayCase{
            "SphereBeyondLimit", ColliderShape::Sphere({0, 0, 0}, 1.0f), {0, 5, 0}, DOWN, 3.9f, false, 0, {}},
        RayCase{"SphereAtLimit",
                ColliderShape::Sphere({0, 0, 0}, 1.0f),
                {0, 5, 0},
                DOWN,
                4.0f,
                true,
                4.0f,
                {0, 1, 0}},
        RayCase{"SphereFromInside",
                ColliderShape::Sphere({0, 0, 0}, 1.0f),
                {0, 0.5f, 0},
                DOWN,
                INF,
                false,
                0,
                {}},
        RayCase{"BoxTopFace", UnitBox({0, 0, 0}), {0.5f, 5, 0.5f}, DOWN, INF, true, 4.0f, {0, 1, 0}},
        RayCase{"BoxSideFace", UnitBox({0, 0, 0}), {-5, 0.2f, 0}, {1, 0, 0}, INF, true, 4.0f, {-1, 0, 0}},
        RayCase{"BoxSlanted",
                UnitBox({0, 0, 0}),
                {-3, 3, 0},
                {1, -1, 0},
                INF,
                true,
                2.0f * std::sqrt(2.0f),
                {-1, 0, 0}},
        RayCase{"BoxMissedBesideEdge", UnitBox({0, 0, 0}), {1.01f, 5, 0}, DOWN, INF, false, 0, {}},
        RayCase{"TurnedBoxCorner",
                UnitBox({0, 0, 0}, TURNED_45),
                {-5, 0, 0},
                {1, 0, 0},
                INF,
                true,
                5.0f - std::sqrt(2.0f),
                glm::normalize(glm::vec3(-1, 0, -1))},
        RayCase{"BoxFromInside", UnitBox({0, 0, 0}), {0, 0, 0}, DOWN, INF, false, 0, {}},
        RayCase{"CapsuleSide",
                ColliderShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f),
                {-5, 0.5f, 0},
                {1, 0, 0},
                INF,
                true,
                4.5f,
                {-1, 0, 0}},
        RayCase{"CapsuleCap",
                ColliderShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f),
                {0, 5, 0},
                DOWN,
                INF,
                true,
                3.5f,
                {0, 1, 0}},
        RayCase{"CapsuleCapEdge",
                ColliderShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f),
                {0.3f, 5, 0},
                DOWN,
                INF,
                true,
                4.0f - 0.4f,
                glm::vec3(0.6f, 0.8f, 0)},
        RayCase{"CapsuleMissed",
                ColliderShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f),
                {-5, 0, 0.6f},
                {1, 0, 0},
                INF,
                false,
                0,
                {}}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

TEST(ShapeClosestPoint, IsOnTheSurfaceOrThePointItself) {
    const ColliderShape box = UnitBox({0, 0, 0}, TURNED_45);
    // The nearest point is on the turned box's edge, at x = sqrt(2).
    EXPECT_NEAR(glm::distance(box.ClosestPoint({5, 0, 0}), glm::vec3(std::sqrt(2.0f), 0, 0)), 0.0f, 1e-4f);
    // A point inside comes back unchanged and is not pushed out to the surface, so the comparison
    // is exact.
    EXPECT_EQ(box.ClosestPoint({0.1f, 0.2f, 0.3f}), glm::vec3(0.1f, 0.2f, 0.3f));
    const ColliderShape capsule = ColliderShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f);
    // The closest core point is (0, 0.5, 0), and the surface lies one radius further towards the
    // query.
    EXPECT_NEAR(glm::distance(capsule.ClosestPoint({3, 0.5f, 0}), glm::vec3(0.5f, 0.5f, 0)), 0.0f, 1e-5f);
    // Beyond the end the core point stops at y = 1, so the cap's tip at 1 + 0.5 is returned.
    EXPECT_NEAR(glm::distance(capsule.ClosestPoint({0, 9, 0}), glm::vec3(0, 1.5f, 0)), 0.0f, 1e-5f);
}

} // namespace
