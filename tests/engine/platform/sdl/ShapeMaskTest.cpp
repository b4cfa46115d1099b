#include "engine/platform/sdl/gles2/ShapeMask.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Engine::QuadStyle;
using Engine::ShapeMask;
using F = QuadStyle::Fill;

struct StyleCase {
    std::string name;
    QuadStyle style;
    glm::vec2 half;
    float pixelsPerUnit;
    std::array<float, 4> shape;
    std::array<float, 4> fill;
    float feather;
};

void PrintTo(const StyleCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "style", c.style, "half", c.half, "pixelsPerUnit",
                             c.pixelsPerUnit, "shape", c.shape, "fill", c.fill, "feather", c.feather);
}

QuadStyle Style(float radius, float ring, F fill, float amount, float startDegrees, bool clockwise,
                bool fromRight, float feather) {
    QuadStyle s;
    s.cornerRadius = radius;
    s.ringThickness = ring;
    s.fill = fill;
    s.fillAmount = amount;
    s.radialStartDegrees = startDegrees;
    s.clockwise = clockwise;
    s.fromRight = fromRight;
    s.feather = feather;
    return s;
}

class ShapeMaskForStyle : public ::testing::TestWithParam<StyleCase> {};

TEST_P(ShapeMaskForStyle, EncodesTheStyleForTheShader) {
    const StyleCase& c = GetParam();
    const ShapeMask::Attributes a = ShapeMask::ForStyle(c.style, c.half, c.pixelsPerUnit);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(a.shape[i], c.shape[i], 1e-5f) << "shape[" << i << "]";
        EXPECT_NEAR(a.fill[i], c.fill[i], 1e-5f) << "fill[" << i << "]";
    }
    EXPECT_FLOAT_EQ(a.feather, c.feather);
}

INSTANTIATE_TEST_SUITE_P(Styles, ShapeMaskForStyle,
                         ::testing::Values(StyleCase{"plain",
                                                     Style(0, 0, F::None, 1, 0, true, false, 1),
                                                     {20, 10},
                                                     1,
                                                     {20, 10, 0, 0},
                                                     {0, 1, 0, 1},
                                                     1},
                                           StyleCase{"radius_clamped_to_shorter_half",
                                                     Style(50, 3, F::None, 1, 0, true, false, 0.2f),
                                                     {20, 10},
                                                     1,
                                                     {20, 10, 10, 3},
                                                     {0, 1, 0, 1},
                                                     1},
                                           StyleCase{"world_units_scaled_to_pixels",
                                                     Style(0.5f, 0.25f, F::None, 1, 0, true, false, 4),
                                                     {40, 40},
                                                     8,
                                                     {40, 40, 4, 2},
                                                     {0, 1, 0, 1},
                                                     4},
                                           StyleCase{"negative_ring_is_solid",
                                                     Style(0, -2, F::None, 1, 0, true, false, 1),
                                                     {5, 5},
                                                     1,
                                                     {5, 5, 0, 0},
                                                     {0, 1, 0, 1},
                                                     1},
                                           StyleCase{"horizontal_from_right",
                                                     Style(0, 0, F::Horizontal, 0.5f, 0, true, true, 1),
                                                     {5, 5},
                                                     1,
                                                     {5, 5, 0, 0},
                                                     {1, 0.5f, 1, 1},
                                                     1},
                                           StyleCase{"a_full_fill_is_no_mask",
                                                     Style(0, 0, F::Horizontal, 1.5f, 0, true, true, 1),
                                                     {5, 5},
                                                     1,
                                                     {5, 5, 0, 0},
                                                     {0, 1, 0, 1},
                                                     1},
                                           StyleCase{"radial_anticlockwise_from_the_right",
                                                     Style(0, 0, F::Radial360, 0.25f, 90, false, false, 1),
                                                     {5, 5},
                                                     1,
                                                     {5, 5, 0, 0},
                                                     {2, 0.25f, 1.5707963f, -1},
                                                     1}),
                         [](const ::testing::TestParamInfo<StyleCase>& info) { return info.param.name; });

TEST(ShapeMask, FormsPassTheirKindAndClampedParameter) {
    using Form = QuadStyle::Form;
    struct Case {
        Form form;
        float parameter;
        float ring;
        std::array<float, 2> expected;
        float expectedRing;
    };
    for (const Case& c :
         {Case{Form::Box, 0.7f, 0, {0, 0}, 0}, Case{Form::Trapezoid, 1.5f, 0, {1, 1}, 0},
          Case{Form::Trapezoid, -1.0f, 0, {1, 0}, 0}, Case{Form::Arc, 180.0f, 4, {2, 1.5707963f}, 4},
          Case{Form::Arc, 720.0f, 30, {2, 3.1415927f}, 10}, Case{Form::Star, 0.0f, 0, {3, 0.05f}, 0}}) {
        QuadStyle style;
        style.form = c.form;
        style.formParameter = c.parameter;
        style.ringThickness = c.ring;
        const ShapeMask::Attributes a = ShapeMask::ForStyle(style, {10, 20}, 1);
        EXPECT_FLOAT_EQ(a.form[0], c.expected[0]) << static_cast<int>(c.form);
        EXPECT_NEAR(a.form[1], c.expected[1], 1e-5f) << static_cast<int>(c.form) << " " << c.parameter;
        EXPECT_FLOAT_EQ(a.shape[3], c.expectedRing) << "an arc's band fits its circle";
    }
}

TEST(ShapeMask, DefaultAttributesCoverTheWholeQuad) {
    const ShapeMask::Attributes a{};
    EXPECT_LE(a.shape[0], 0.0f);
    EXPECT_EQ(a.fill[0], 0.0f);
    EXPECT_EQ(a.fill[1], 1.0f);
}

} // namespace
