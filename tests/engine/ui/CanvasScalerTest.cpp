/*
 * Checks how a canvas turns screen size into a scale factor and its own size in units. The first
 * tests ask the scaler directly for the factor of a given screen, which needs no layout. The later
 * ones go through a canvas and the fake platform's screen size, and read back the resulting
 * rectangles and Transform.
 */
#include "tests/engine/ui/UIWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

namespace {

struct ScaleCase {
    glm::vec2 screen;
    glm::vec2 reference;
    float match;
    float scale;
};

TEST(CanvasScalerTest, ScaleFactorBlendsWidthAndHeightOnALogScale) {
    const ScaleCase cases[] = {
        {{1080, 1920}, {1080, 1920}, 0.0f, 1.0f},
        {{1080, 1920}, {1080, 1920}, 1.0f, 1.0f},
        {{1536, 2048}, {1080, 1920}, 0.0f, 1.422222f},
        {{1536, 2048}, {1080, 1920}, 1.0f, 1.066667f},
        // Geometric, not arithmetic, mean of 1.4222 and 1.0667 (which would be 1.2444).
        {{1536, 2048}, {1080, 1920}, 0.5f, 1.231681f},
        {{540, 960}, {1080, 1920}, 0.3f, 0.5f},
        // No area on either side: scale 1 rather than 0 or a division by zero.
        {{0, 0}, {1080, 1920}, 0.0f, 1.0f},
        {{1080, 0}, {1080, 1920}, 1.0f, 1.0f},
        {{1080, 1920}, {0, 1920}, 0.0f, 1.0f},
    };
    TestSupport::UIWorld ui;
    auto& scaler = ui.GetScene().CreateObject("Canvas").AddComponent<Engine::CanvasScaler>();
    for (const ScaleCase& c : cases) {
        scaler.SetReferenceResolution(c.reference);
        scaler.SetMatchWidthOrHeight(c.match);
        const float scale = scaler.ScaleFactorFor(c.screen);
        EXPECT_NEAR(scale, c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
        EXPECT_TRUE(std::isfinite(scale));
    }
}

// Expand keeps the whole reference on screen (a wide window scales by its height), Shrink fills the
// screen with it; both ignore the blend, and a screen without area still gives 1.
TEST(CanvasScalerTest, ExpandAndShrinkTakeTheSmallerOrLargerRatio) {
    using Mode = Engine::CanvasScaler::ScreenMatchMode;
    // For 1200 x 400 the ratios are 1200 / 1080 = 1.1111 and 400 / 1920 = 0.2083: Expand takes the
    // second, Shrink the first. The reference is not set here, so these numbers rest on the
    // scaler's default of 1080 x 1920.
    const std::tuple<glm::vec2, Mode, float> cases[] = {
        {{1080, 1920}, Mode::Expand, 1.0f},     {{540, 960}, Mode::Expand, 0.5f},
        {{1200, 400}, Mode::Expand, 0.208333f}, {{900, 600}, Mode::Expand, 0.3125f},
        {{900, 2400}, Mode::Expand, 0.833333f}, {{1200, 400}, Mode::Shrink, 1.111111f},
        {{900, 600}, Mode::Shrink, 0.833333f},  {{0, 400}, Mode::Expand, 1.0f},
    };
    TestSupport::UIWorld ui;
    auto& scaler = ui.GetScene().CreateObject("Canvas").AddComponent<Engine::CanvasScaler>();
    // A blend halfway would give a value between the two ratios, so a mode that still used it
    // would miss the expected numbers.
    scaler.SetMatchWidthOrHeight(0.5f);
    for (const auto& [screen, mode, scale] : cases) {
        scaler.SetMatchMode(mode);
        EXPECT_NEAR(scaler.ScaleFactorFor(screen), scale, 1e-5f) << screen.x << "x" << screen.y;
    }
}

TEST(CanvasScalerTest, MatchIsClampedToTheUnitRange) {
    const std::pair<float, float> cases[] = {{-1.0f, 0.0f}, {2.0f, 1.0f}, {0.25f, 0.25f}, {NAN, 0.0f}};
    TestSupport::UIWorld ui;
    auto& scaler = ui.GetScene().CreateObject("Canvas").AddComponent<Engine::CanvasScaler>();
    for (const auto& [given, kept] : cases) {
        scaler.SetMatchWidthOrHeight(given);
        EXPECT_EQ(scaler.MatchWidthOrHeight(), kept) << given;
    }
}

TEST(CanvasScalerTest, CanvasWithoutScalerOrOnAZeroScreenStaysFinite) {
    TestSupport::UIWorld ui;
    Engine::SceneObject& plain = ui.GetScene().CreateObject("Plain");
    auto& canvas = plain.AddComponent<Engine::Canvas>();
    // Without a scaler one unit is one pixel, so the canvas is as large as the screen.
    EXPECT_EQ(canvas.ScaleFactor(), 1.0f);
    EXPECT_EQ(Engine::RectTransform::Of(plain).Rect().size, glm::vec2(1080, 1920));

    Engine::Canvas& scaled = ui.MakeCanvas("Scaled");
    ui.platform.SetScreenSize({0, 0});
    // The tick lets the layout write the Transform for the empty screen. The size drops to zero,
    // but the scale has to stay 1: a zero scale could not be inverted.
    ui.Tick();
    const Engine::Rect rect = Engine::RectTransform::Of(scaled.GetSceneObject()).Rect();
    EXPECT_EQ(rect.size, glm::vec2(0, 0));
    EXPECT_EQ(scaled.GetTransform().LocalScale(), glm::vec3(1));
}

TEST(CanvasScalerTest, ChangingTheMatchRelaysTheCanvasAtOnce) {
    TestSupport::UIWorld ui;
    ui.platform.SetScreenSize({1536, 2048});
    Engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    Engine::SceneObject& object = ui.GetScene().CreateObject("Corner", &canvas.GetTransform());
    auto& corner = Engine::RectTransform::Of(object);
    // Anchored to the upper-right corner, so the element shows where the canvas's edge lies on
    // screen.
    corner.SetAnchors({1, 1}, {1, 1});
    EXPECT_NEAR(corner.Rect().size.x, 100, 1e-3f);
    EXPECT_NEAR(Engine::RectTransform::Of(canvas.GetSceneObject()).Rect().size.x, 1080, 1e-3f);
    // Width matching gives 1536 / 1.4222 = 1080 units; height matching gives 1536 / 1.0667 = 1440.
    // No tick follows, so the queries below must notice the change themselves, and the corner must
    // still land on pixel 1536.
    canvas.GetComponent<Engine::CanvasScaler>()->SetMatchWidthOrHeight(1.0f);
    EXPECT_NEAR(Engine::RectTransform::Of(canvas.GetSceneObject()).Rect().size.x, 1440, 1e-3f);
    EXPECT_NEAR(corner.WorldRect().Center().x, 1536, 1e-3f);
}

} // namespace
