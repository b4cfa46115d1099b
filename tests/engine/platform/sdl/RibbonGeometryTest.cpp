/*
 * Checks the triangles that RibbonPass::BuildRibbon makes from a line of points, without needing a
 * GL context. Each piece of ribbon is two triangles, six vertices, in one flat float array, so the
 * tests count pieces by array size and read positions, colours and edge values by offset. The
 * cases cover joins, degenerate input, dashes and tapering.
 */
#include "engine/platform/sdl/gles2/RibbonPass.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::RibbonPass;
using Engine::RibbonStyle;
// The tests read positions at offsets 0 to 2, colour at 3 to 6 and the across value at 7. A change
// of vertex layout has to be followed here.
constexpr size_t F = RibbonPass::FLOATS_PER_VERTEX;

std::vector<float> Build(std::vector<glm::vec3> points, RibbonStyle style) {
    std::vector<float> out;
    RibbonPass::BuildRibbon(points, style, out);
    return out;
}

glm::vec3 Position(const std::vector<float>& v, size_t vertex) {
    return {v[vertex * F], v[vertex * F + 1], v[vertex * F + 2]};
}

TEST(RibbonGeometry, StraightLineIsTwoTrianglesPerSegmentOfTheGivenWidth) {
    const auto v = Build({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, {0.5f, {1, 1, 1, 1}});
    // Three points make two segments of six vertices each.
    ASSERT_EQ(v.size(), 2 * 6 * F);
    for (size_t i = 0; i < v.size() / F; ++i) {
        const glm::vec3 p = Position(v, i);
        EXPECT_NEAR(std::abs(p.x), 0.25f, 1e-6f);
        EXPECT_FLOAT_EQ(p.y, 0.0f);
        EXPECT_FLOAT_EQ(std::abs(v[i * F + 7]), 1.0f); // across: -1 on one edge, 1 on the other
    }
}

TEST(RibbonGeometry, MitredBendKeepsTheWidth) {
    const auto v = Build({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, {0.2f, {1, 1, 1, 1}});
    // The bend is made by moving the shared corner vertices, so it adds no triangles of its own.
    ASSERT_EQ(v.size(), 2 * 6 * F);
    // The corner vertex of a right-angle bend sits sqrt(2) half-widths from the corner.
    const glm::vec3 corner = Position(v, 2);
    EXPECT_NEAR(glm::distance(corner, glm::vec3(0, 0, 1)), 0.1f * std::sqrt(2.0f), 1e-5f);
}

struct DegenerateCase {
    const char* label;
    std::vector<glm::vec3> points;
    float width;
};

void PrintTo(const DegenerateCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "label", c.label, "points", c.points, "width", c.width);
}

class DegenerateRibbon : public ::testing::TestWithParam<DegenerateCase> {};

TEST_P(DegenerateRibbon, MakesNoTriangles) {
    EXPECT_TRUE(Build(GetParam().points, {GetParam().width, {1, 1, 1, 1}}).empty()) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(Cases, DegenerateRibbon,
                         ::testing::Values(DegenerateCase{"no points", {}, 0.3f},
                                           DegenerateCase{"one point", {{1, 0, 1}}, 0.3f},
                                           DegenerateCase{"same point twice", {{1, 0, 1}, {1, 0, 1}}, 0.3f},
                                           DegenerateCase{"zero width", {{0, 0, 0}, {0, 0, 1}}, 0.0f}));

TEST(RibbonGeometry, RepeatedPointsAreSkipped) {
    // Of the four points two are distinct, which leaves one segment and no zero-length ones.
    const auto v = Build({{0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 1}}, {0.3f, {1, 1, 1, 1}});
    EXPECT_EQ(v.size(), 6 * F);
}

// Here segments counts straight pieces, not dashes: a dash that crosses a corner is made of two.
struct DashCase {
    const char* label;
    std::vector<glm::vec3> points;
    float dash;
    float gap;
    size_t segments;
};

void PrintTo(const DashCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "label", c.label, "points", c.points, "dash", c.dash, "gap", c.gap,
                             "segments", c.segments);
}

class DashedRibbon : public ::testing::TestWithParam<DashCase> {};

TEST_P(DashedRibbon, CutsTheLineIntoDashes) {
    RibbonStyle style{0.1f, {1, 1, 1, 1}, GetParam().dash, GetParam().gap};
    EXPECT_EQ(Build(GetParam().points, style).size(), GetParam().segments * 6 * F) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DashedRibbon,
    ::testing::Values(
        DashCase{"five dashes on a straight line", {{0, 0, 0}, {0, 0, 10}}, 1.0f, 1.0f, 5},
        DashCase{"last dash cut short", {{0, 0, 0}, {0, 0, 2.5f}}, 1.0f, 1.0f, 2},
        DashCase{"dash bending round a corner", {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, 1.5f, 10.0f, 2},
        DashCase{"dash starting on a corner", {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, 0.5f, 0.5f, 2},
        DashCase{"no gap draws solid", {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, 0.5f, 0.0f, 2},
        DashCase{"absurdly fine dashes draw solid", {{0, 0, 0}, {0, 0, 1000}}, 1e-6f, 1e-6f, 1}));

TEST(RibbonGeometry, DashesLieOnTheLine) {
    RibbonStyle style{0.1f, {1, 1, 1, 1}, 1.0f, 1.0f};
    const auto v = Build({{0, 0, 0}, {0, 0, 10}}, style);
    for (size_t i = 0; i < v.size() / F; ++i) {
        const float z = Position(v, i).z;
        // Dashes cover [0,1], [2,3], ... and never a gap.
        EXPECT_LE(std::fmod(z, 2.0f), 1.0f + 1e-4f) << z;
    }
}

struct TaperCase {
    const char* label;
    float dash;
    float gap;
};

void PrintTo(const TaperCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "label", c.label, "dash", c.dash, "gap", c.gap);
}

class TaperedRibbon : public ::testing::TestWithParam<TaperCase> {};

// Width and colour run from the first point's to the last point's along the whole line, dashed or not.
TEST_P(TaperedRibbon, BlendsWidthAndColourAlongItsLength) {
    RibbonStyle style{0.2f, {1, 0, 0, 1}, GetParam().dash, GetParam().gap};
    style.endWidth = 1.0f;
    style.endColor = Engine::Color(0, 0, 1, 0);
    const auto v = Build({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}}, style);
    ASSERT_FALSE(v.empty()) << GetParam().label;
    for (size_t i = 0; i < v.size() / F; ++i) {
        const glm::vec3 p = Position(v, i);
        // Halfway along, at z = 5, t is 0.5: the half width is 0.3, and red and alpha are both
        // 0.5.
        const float t = p.z / 10.0f;
        EXPECT_NEAR(std::abs(p.x), 0.5f * (0.2f + 0.8f * t), 1e-4f) << GetParam().label << " at z " << p.z;
        EXPECT_NEAR(v[i * F + 3], 1.0f - t, 1e-4f) << GetParam().label << " red at z " << p.z;
        EXPECT_NEAR(v[i * F + 6], 1.0f - t, 1e-4f) << GetParam().label << " alpha at z " << p.z;
    }
}

// The dashed case shows that the blend follows the distance along the whole line and doesn't
// restart at each dash.
INSTANTIATE_TEST_SUITE_P(Cases, TaperedRibbon,
                         ::testing::Values(TaperCase{"solid", 0.0f, 0.0f}, TaperCase{"dashed", 1.5f, 1.0f}));

// A zero start width alone must not count as degenerate when endWidth is set; the zero width case
// above leaves endWidth unset and gets nothing.
TEST(RibbonGeometry, ATaperFromNothingStillDraws) {
    RibbonStyle style{0.0f, {1, 1, 1, 1}};
    style.endWidth = 0.4f;
    EXPECT_FALSE(Build({{0, 0, 0}, {0, 0, 1}}, style).empty());
}

} // namespace
