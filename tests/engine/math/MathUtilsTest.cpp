/*
 * Pins down the conventions of the engine's rotation helpers, which take degrees, and the edge
 * cases of its normalizing and rounding. Expected values are either written by hand for simple
 * angles or built from single-axis rotations.
 */
#include "engine/math/MathUtils.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathUtilsTest, EulerRotatesForwardAsTheWorldAxesSay) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;
    };
    // A yaw of +90 takes forward from +z to +x, and a pitch of +90 takes it to -y. Roll turns
    // about forward itself and so leaves it unchanged.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}},   {{0, 90, 0}, {1, 0, 0}},   {{0, -90, 0}, {-1, 0, 0}},
        {{90, 0, 0}, {0, -1, 0}}, {{0, 180, 0}, {0, 0, -1}}, {{0, 0, 90}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Engine::Math::Euler(c.euler) * Engine::Axis::Forward, c.forward);
    }
}

TEST(MathUtilsTest, EulerAppliesZThenXThenY) {
    const glm::quat q = Engine::Math::Euler(30.0f, 45.0f, 60.0f);
    const glm::quat manual = Engine::Math::AngleAxis(45.0f, Engine::Axis::Up) *
                             Engine::Math::AngleAxis(30.0f, Engine::Axis::Right) *
                             Engine::Math::AngleAxis(60.0f, Engine::Axis::Forward);
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(q, manual)), 1.0f, 1e-5f);
    ExpectNear(Engine::Math::ToEuler(q), {30.0f, 45.0f, 60.0f}, 1e-2f);
}

TEST(MathUtilsTest, LookRotationAndNormalize) {
    const glm::vec3 dir = glm::normalize(glm::vec3(1, 0, 1));
    ExpectNear(Engine::Math::LookRotation(dir) * Engine::Axis::Forward, dir);
    ExpectNear(Engine::Math::LookRotation(dir) * Engine::Axis::Up, {0, 1, 0});
    // The two lengths bracket the cutoff: 9e-6 gives the zero vector, 2e-5 is still scaled up to
    // length 1.
    ExpectNear(Engine::Math::Normalize(glm::vec3(9e-6f, 0, 0)), {0, 0, 0});
    ExpectNear(Engine::Math::Normalize(glm::vec3(2e-5f, 0, 0)), {1, 0, 0});
    const glm::quat a = Engine::Math::Euler(0, 0, 0), b = Engine::Math::Euler(0, 90, 0);
    // A plain component blend of these two would have length cos(22.5°), about 0.92, so this shows
    // that Lerp normalizes its result.
    EXPECT_NEAR(glm::length(Engine::Math::Lerp(a, b, 0.5f)), 1.0f, 1e-6f);
    EXPECT_NEAR(Engine::Math::Angle(a, Engine::Math::Lerp(a, b, 0.5f)), 45.0f, 1e-3f);
}

TEST(MathUtilsTest, RoundToIntGoesToTheEvenNeighbourOnHalves) {
    const std::pair<float, int> cases[] = {{0.5f, 0},  {1.5f, 2},   {2.5f, 2},
                                           {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}};
    // Rounding halves away from zero would give 1 for 0.5 and 3 for 2.5.
    for (auto [v, expected] : cases)
        EXPECT_EQ(Engine::Math::RoundToInt(v), expected) << v;
}

} // namespace
