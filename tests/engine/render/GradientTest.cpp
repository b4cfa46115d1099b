/*
 * Checks the colour a gradient gives at a time, where colour keys and alpha keys are separate
 * lists with their own times. Table cases build a gradient and compare its samples channel by
 * channel; a further test looks at the stored keys after times outside 0 to 1 go in.
 */
#include "engine/render/Gradient.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::Gradient;

void ExpectColor(const Color& actual, const Color& expected, float t) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "channel " << i << " at t = " << t;
}

struct GradientCase {
    std::string name;
    Gradient gradient;
    std::vector<std::pair<float, Color>> samples;
};

void PrintTo(const GradientCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "gradient", c.gradient, "samples", c.samples);
}

const Color RED{1, 0, 0, 1};
const Color BLUE{0, 0, 1, 1};

// Blue is given before red although its time is later, so the cases also rely on SetKeys sorting
// the keys.
Gradient RedToBlueFadingOut(Gradient::Mode mode) {
    Gradient g;
    const std::vector<Gradient::ColorKey> colors{{BLUE, 0.7f}, {RED, 0.3f}};
    const std::vector<Gradient::AlphaKey> alphas{{1.0f, 0.0f}, {0.0f, 1.0f}};
    g.SetKeys(colors, alphas);
    g.SetMode(mode);
    return g;
}

class GradientEvaluation : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientEvaluation, MatchesColoursBetweenAndBeyondKeys) {
    for (const auto& [t, expected] : GetParam().samples)
        ExpectColor(GetParam().gradient.Evaluate(t), expected, t);
}

// In Blend, 0.5 is halfway from 0.3 to 0.7, giving half red and half blue with alpha 0.5. In
// Fixed, a time takes the first key at or after it, separately for colour and alpha: 0.3 is still
// red, 0.31 is blue, and alpha is already 0 at 0.1 because its next key is at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, GradientEvaluation,
    ::testing::Values(
        GradientCase{
            "DefaultIsOpaqueWhite", Gradient{}, {{0.0f, Color(1)}, {0.5f, Color(1)}, {1.0f, Color(1)}}},
        GradientCase{"TwoColoursBlendEveryChannel",
                     Gradient(Color(1, 1, 1, 1), Color(0, 0, 0, 0)),
                     {{0.5f, Color(0.5f)}, {0.25f, Color(0.75f)}, {-2.0f, Color(1)}, {5.0f, Color(0)}}},
        GradientCase{"BlendHoldsEndKeysAndMixesBetween",
                     RedToBlueFadingOut(Gradient::Mode::Blend),
                     {{0.0f, RED},
                      {0.3f, Color(1, 0, 0, 0.7f)},
                      {0.5f, Color(0.5f, 0, 0.5f, 0.5f)},
                      {0.9f, Color(0, 0, 1, 0.1f)}}},
        GradientCase{"FixedTakesTheNextKey",
                     RedToBlueFadingOut(Gradient::Mode::Fixed),
                     {{0.1f, Color(1, 0, 0, 0)},
                      {0.3f, Color(1, 0, 0, 0)},
                      {0.31f, Color(0, 0, 1, 0)},
                      {1.0f, Color(0, 0, 1, 0)},
                      {0.0f, Color(1, 0, 0, 1)}}}),
    [](const auto& info) { return info.param.name; });

TEST(Gradient, KeyTimesAreClampedAndSorted) {
    Gradient g;
    const std::vector<Gradient::ColorKey> colors{{BLUE, 3.0f}, {RED, -1.0f}};
    // Time 3 becomes 1 and -1 becomes 0, which puts red first. With no alpha keys the result is
    // opaque, hence alpha 1 in the last check.
    g.SetKeys(colors, {});
    ASSERT_EQ(g.ColorKeys().size(), 2u);
    EXPECT_EQ(g.ColorKeys()[0].time, 0.0f);
    EXPECT_EQ(g.ColorKeys()[1].time, 1.0f);
    ExpectColor(g.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 1), 0.5f);
}

} // namespace
