/*
 * Checks the bounds of the random ranges and that a seed fixes the sequence.
 */
#include "engine/runtime/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomTest, RangesAndSeeding) {
    Engine::Random::InitState(7);
    bool sawBottom = false;
    for (int i = 0; i < 10000; ++i) {
        const int v = Engine::Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "the top of an integer range is excluded";
        // Bounds alone would also pass if 0 could not come up, so the loop notes that it did.
        sawBottom |= v == 0;
        const float f = Engine::Random::Range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
        const glm::vec2 p = Engine::Random::InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    }
    EXPECT_TRUE(sawBottom);
    // An empty integer range gives back its bound.
    EXPECT_EQ(Engine::Random::Range(5, 5), 5);
    Engine::Random::InitState(42);
    const float a = Engine::Random::Value();
    Engine::Random::InitState(42);
    EXPECT_EQ(a, Engine::Random::Value());
}

} // namespace
