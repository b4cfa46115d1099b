/*
 * Checks how a curve turns a time into a value and how it keeps its keys. A table pairs curves
 * with sample times and expected values, and one parameterised test evaluates them within a small
 * tolerance. Two plain tests cover the rest: a NaN time, and the index returned when a key is
 * added.
 */
#include "engine/render/Curve.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Engine::Curve;
using Key = Curve::Keyframe;

struct CurveCase {
    std::string name;
    Curve curve;
    std::vector<std::pair<float, float>> samples; // time, expected value
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing case could show as raw bytes.
void PrintTo(const CurveCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "curve", c.curve, "samples", c.samples);
}

// Halfway, at 1 s of 2, both Hermite tangent weights are 0.125 in size, so the value is 0.125 * 2
// s * 2 + 0.125 * 2 s * 2 = 1. Without the scaling by the span it would be 0.5.
Curve HillCurve() {
    // Leaves 0 rising at slope 2 and comes back to 0 falling at slope 2, over two seconds.
    return Curve{Key{0.0f, 0.0f, 0.0f, 2.0f}, Key{2.0f, 0.0f, -2.0f, 0.0f}};
}

class CurveEvaluation : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluation, MatchesValuesBetweenAndBeyondKeys) {
    const CurveCase& c = GetParam();
    for (const auto& [t, expected] : c.samples)
        EXPECT_NEAR(c.curve.Evaluate(t), expected, 1e-5f) << "at t = " << t;
}

// Times outside the keys hold the nearest end value. In LinearOverLongerSpan, 3.5 s is three
// quarters along the span from 2 to 4: 10 - 0.75 * 10 = 2.5. An infinite tangent holds 1 right up
// to the next key, which then gives 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurveEvaluation,
    ::testing::Values(
        CurveCase{"Linear01",
                  Curve::Linear01(),
                  {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {3.0f, 1.0f}}},
        CurveCase{"LinearOverLongerSpan",
                  Curve::Linear(2.0f, 10.0f, 4.0f, 0.0f),
                  {{0.0f, 10.0f}, {3.0f, 5.0f}, {3.5f, 2.5f}, {9.0f, 0.0f}}},
        CurveCase{"Constant", Curve::Constant(0.0f, 1.0f, 3.0f), {{-5.0f, 3.0f}, {0.5f, 3.0f}, {9.0f, 3.0f}}},
        CurveCase{"EaseInOutIsSmoothstep",
                  Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f),
                  {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}}},
        CurveCase{"HermiteUsesTangentsScaledBySpan", HillCurve(), {{1.0f, 1.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}}},
        CurveCase{
            "LinearModeIgnoresTangents",
            Curve({Key{0.0f, 0.0f, 0.0f, 50.0f}, Key{1.0f, 10.0f, 50.0f, 50.0f}, Key{3.0f, 0.0f, 9.0f, 0.0f}},
                  Curve::Interpolation::Linear),
            {{0.5f, 5.0f}, {2.0f, 5.0f}, {1.0f, 10.0f}}},
        CurveCase{
            "InfiniteTangentSteps",
            Curve{Key{0.0f, 1.0f, 0.0f, std::numeric_limits<float>::infinity()}, Key{1.0f, 4.0f, 0.0f, 0.0f}},
            {{0.0f, 1.0f}, {0.99f, 1.0f}, {1.0f, 4.0f}}},
        CurveCase{"SingleKeyIsFlat",
                  Curve{Key{0.5f, 7.0f, 1.0f, 1.0f}},
                  {{-1.0f, 7.0f}, {0.5f, 7.0f}, {2.0f, 7.0f}}},
        CurveCase{"EmptyIsZero", Curve{}, {{0.0f, 0.0f}, {1.0f, 0.0f}}},
        CurveCase{"UnsortedKeysAreSorted",
                  Curve{Key{1.0f, 1.0f, 1.0f, 1.0f}, Key{0.0f, 0.0f, 1.0f, 1.0f}},
                  {{0.5f, 0.5f}, {-1.0f, 0.0f}}}),
    [](const auto& info) { return info.param.name; });

TEST(Curve, NotANumberGivesTheFirstValue) {
    EXPECT_EQ(Curve::Linear(0.0f, 2.0f, 1.0f, 5.0f).Evaluate(std::nanf("")), 2.0f);
}

TEST(Curve, KeysStayInTimeOrderAndRefuseADuplicateTime) {
    Curve c;
    EXPECT_EQ(c.AddKey(1.0f, 1.0f), 0);
    // The earlier time goes in front and moves the key at 1 s to index 1, so a returned index
    // holds only until a later insert before it.
    EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(c.AddKey(2.0f, 4.0f), 2);
    // A taken time gives -1 and leaves the stored key alone: its value is still 1, not 9.
    EXPECT_EQ(c.AddKey(1.0f, 9.0f), -1);
    ASSERT_EQ(c.KeyCount(), 3u);
    EXPECT_EQ(c.Keys()[1].value, 1.0f);
    EXPECT_EQ(c.LastKeyTime(), 2.0f);
    EXPECT_EQ(Curve{}.LastKeyTime(), 0.0f);
}

} // namespace
