#include "content/scenes/PlayAreaFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Velora::Tidewatch::Content::PlayAreaFit;

float HalfTan(float degrees) {
    return std::tan(degrees * 0.5f * std::numbers::pi_v<float> / 180.0f);
}

// Screens as wide as the framed portrait or wider keep its height; narrower ones widen the view until
// the horizontal extent matches; a screen without area or a sliver keeps something finite.
TEST(PlayAreaFit, WidensTheViewOnlyOnScreensNarrowerThanTheFramedOne) {
    constexpr float FRAMED = 9.0f / 16.0f;
    const std::pair<float, bool> cases[] = {
        {FRAMED, false}, {1.5f, false}, {3.0f, false}, {9.0f / 19.5f, true}, {0.3f, true}};
    for (const auto& [aspect, widens] : cases) {
        const float fov = PlayAreaFit::FieldOfViewFor(40.0f, FRAMED, aspect);
        if (widens)
            EXPECT_NEAR(HalfTan(fov) * aspect, HalfTan(40.0f) * FRAMED, 1e-5f) << aspect;
        else
            EXPECT_EQ(fov, 40.0f) << aspect;
    }
    EXPECT_EQ(PlayAreaFit::FieldOfViewFor(40.0f, FRAMED, 0.0f), 40.0f);
    EXPECT_EQ(PlayAreaFit::FieldOfViewFor(40.0f, FRAMED, NAN), 40.0f);
    EXPECT_LE(PlayAreaFit::FieldOfViewFor(40.0f, FRAMED, 0.001f), 120.0f);
}

} // namespace
