/*
 * Draws small scenes into an offscreen window and reads pixels back to check what each render pass
 * really puts on screen. The fixture opens the platform and the renderer anew for each test, once
 * per kind of context. A typical test clears, draws between a pass's begin and end calls, and then
 * probes pixels without swapping buffers. Most shapes are white on black, so the red channel alone
 * tells whether a pixel is covered. Other tests look at screenshots, shader building and buffer
 * growth.
 */
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/gles2/GlBuffer.h"
#include "engine/platform/sdl/gles2/Gles2Renderer.h"
#include "engine/platform/sdl/gles2/Screenshot.h"
#include "engine/platform/sdl/gles2/WorldShapePass.h"
#include "engine/runtime/Log.h"
#include "tests/support/OffscreenEnvironment.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Engine::Color;
using Engine::QuadStyle;

constexpr glm::ivec2 SCREEN{128, 128};

// Every test runs once on an OpenGL ES 2.0 context and once on a desktop context fed the same shaders.
class GlRendering : public ::testing::TestWithParam<bool> {
protected:
    // The test parameter chooses the context: true asks for desktop GL, false for ES.
    void SetUp() override {
        TestSupport::UseOffscreenEnvironment();
        Engine::SdlWindowSettings settings;
        settings.size = SCREEN;
        settings.vsync = false;
        settings.preferDesktopGl = GetParam();
        ASSERT_TRUE(platform.Open(settings));
        // Fails if the platform fell back to the other kind of context; otherwise one of the two
        // runs would silently repeat the other.
        ASSERT_EQ(platform.IsGlEs(), !GetParam());
        ASSERT_EQ(platform.ScreenSize(), SCREEN);
        // Opened before Init so that it catches what Init logs while it sets up the passes.
        Engine::LogCapture log(true);
        ASSERT_TRUE(renderer.Init(platform.Dialect(), Engine::Gles2Renderer::DEFAULT_FONT));
        EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0u);
    }

    void Clear() { renderer.BeginFrame(SCREEN, {0.0f, 0.0f, 0.0f, 1.0f}); }

    // Red channel of a pixel, counted from the bottom left.
    int Red(int x, int y) {
        // Reads from the frame just drawn, so call it before any buffer swap. The array starts at
        // zero, so a failed read looks like black.
        uint8_t rgba[4] = {};
        Engine::Gl().ReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return rgba[0];
    }

    std::array<uint8_t, 4> Pixel(int x, int y) {
        std::array<uint8_t, 4> rgba{};
        Engine::Gl().ReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }

    Engine::SdlPlatform platform;
    Engine::Gles2Renderer renderer;
};

// One pixel to look at, counted from the bottom left, and whether the shape should cover it.
struct Probe {
    glm::ivec2 at;
    bool covered;
};

struct ShapeCase {
    const char* label;
    QuadStyle style;
    std::vector<Probe> probes;
};

// Always white, so red reads near 255 where the shape covers and 0 on the cleared background. The
// defaults give a full, unswept shape.
QuadStyle Style(float radius, float ring, QuadStyle::Fill fill = QuadStyle::Fill::None, float amount = 1.0f,
                float start = 0.0f, bool clockwise = true, bool fromRight = false) {
    QuadStyle s;
    s.color = {1.0f, 1.0f, 1.0f, 1.0f};
    s.cornerRadius = radius;
    s.ringThickness = ring;
    s.fill = fill;
    s.fillAmount = amount;
    s.radialStartDegrees = start;
    s.clockwise = clockwise;
    s.fromRight = fromRight;
    return s;
}

// Works on its own copy, so a Style(...) result can be passed straight in. The parameter's meaning
// depends on the form: a top width ratio for a trapezoid, degrees of sweep for an arc.
QuadStyle Formed(QuadStyle s, QuadStyle::Form form, float parameter) {
    s.form = form;
    s.formParameter = parameter;
    return s;
}

// Each shape covers the square from (24, 24) to (104, 104); its centre is (64, 64).
const std::vector<ShapeCase>& ShapeCases() {
    using F = QuadStyle::Fill;
    // Probes sit a little off the edges they test. For the ring, radius 40 makes the 80 pixel box
    // a circle and thickness 10 fills distances 30 to 40 from the centre: (64, 28) is 36 away and
    // covered, (64, 44) is 20 away and in the hole. A horizontal fill of 0.5 ends at x = 24 + 40 =
    // 64, so 62 is covered and 66 isn't; 0.25 from the right starts at x = 84. The half-width
    // trapezoid spans about x = 43 to 85 at y = 100, so 50 is inside while 40 and 88 are outside.
    static const std::vector<ShapeCase> cases{
        {"plain rectangle",
         Style(0, 0),
         {{{64, 64}, true}, {{25, 25}, true}, {{22, 64}, false}, {{106, 64}, false}}},
        {"rounded corners",
         Style(30, 0),
         {{{64, 64}, true}, {{26, 26}, false}, {{64, 26}, true}, {{26, 64}, true}}},
        {"ring", Style(40, 10), {{{64, 64}, false}, {{64, 28}, true}, {{64, 44}, false}, {{100, 64}, true}}},
        {"quarter sweep clockwise from the top",
         Style(40, 0, F::Radial360, 0.25f),
         {{{80, 80}, true}, {{48, 80}, false}, {{80, 48}, false}, {{48, 48}, false}}},
        {"quarter sweep counter-clockwise",
         Style(40, 0, F::Radial360, 0.25f, 0.0f, false),
         {{{48, 80}, true}, {{80, 80}, false}, {{48, 48}, false}}},
        {"half sweep from the right",
         Style(40, 0, F::Radial360, 0.5f, 90.0f),
         {{{64, 40}, true}, {{64, 88}, false}}},
        {"full sweep is the whole disc",
         Style(40, 0, F::Radial360, 1.0f),
         {{{64, 88}, true}, {{63, 90}, true}, {{66, 90}, true}}},
        {"horizontal fill from the left",
         Style(0, 0, F::Horizontal, 0.5f),
         {{{40, 64}, true}, {{62, 64}, true}, {{66, 64}, false}, {{90, 64}, false}}},
        {"horizontal fill from the right",
         Style(0, 0, F::Horizontal, 0.25f, 0.0f, true, true),
         {{{100, 64}, true}, {{70, 64}, false}, {{30, 64}, false}}},
        {"triangle pointing up",
         Formed(Style(0, 0), QuadStyle::Form::Trapezoid, 0.0f),
         {{{26, 26}, true}, {{100, 26}, true}, {{64, 100}, true}, {{30, 96}, false}, {{98, 96}, false}}},
        {"trapezoid half as wide at the top",
         Formed(Style(0, 0), QuadStyle::Form::Trapezoid, 0.5f),
         {{{26, 26}, true}, {{50, 100}, true}, {{40, 100}, false}, {{88, 100}, false}}},
        {"rounded triangle keeps inside its box",
         Formed(Style(8, 0), QuadStyle::Form::Trapezoid, 0.0f),
         {{{64, 30}, true}, {{25, 25}, false}, {{64, 96}, true}, {{64, 104}, false}}},
        {"half arc over the top with round ends",
         Formed(Style(0, 10), QuadStyle::Form::Arc, 180.0f),
         {{{64, 100}, true},
          {{29, 64}, true},
          {{99, 64}, true},
          {{99, 54}, false},
          {{64, 28}, false},
          {{64, 64}, false}}},
        {"full arc is a ring",
         Formed(Style(0, 10), QuadStyle::Form::Arc, 360.0f),
         {{{64, 28}, true}, {{64, 100}, true}, {{64, 64}, false}}},
        {"five-pointed star",
         Formed(Style(0, 0), QuadStyle::Form::Star, 0.5f),
         {{{64, 98}, true},
          {{64, 62}, true},
          {{86, 30}, true},
          {{88, 96}, false},
          {{64, 34}, false},
          {{26, 26}, false}}},
        {"star outline",
         Formed(Style(0, 6), QuadStyle::Form::Star, 0.5f),
         {{{64, 97}, true}, {{64, 60}, false}, {{88, 96}, false}}},
        {"empty fill draws nothing",
         Style(0, 0, F::Horizontal, 0.0f),
         {{{25, 64}, false}, {{64, 64}, false}}},
    };
    return cases;
}

TEST_P(GlRendering, ScreenShapesCoverExactlyTheirMaskedArea) {
    for (const ShapeCase& c : ShapeCases()) {
        Clear();
        auto& ui = renderer.Screen();
        ui.Begin(SCREEN);
        ui.DrawRect({24, 24}, {80, 80}, c.style);
        ui.End();
        for (const Probe& p : c.probes) {
            // The limits 200 and 55 leave room for softened edges: a covered pixel needn't be pure
            // white, nor an empty one pure black.
            const int red = Red(p.at.x, p.at.y);
            if (p.covered)
                EXPECT_GT(red, 200) << c.label << " at " << p.at.x << "," << p.at.y;
            else
                EXPECT_LT(red, 55) << c.label << " at " << p.at.x << "," << p.at.y;
        }
    }
}

// Nested groups multiply: 0.5 gives 128 on white, 0.5 * 0.5 gives 64. After the pops the third
// square is back at 255, which also shows that the surplus pop didn't disturb the base alpha of 1.
TEST_P(GlRendering, GroupAlphaMultipliesAndPops) {
    Clear();
    auto& ui = renderer.Screen();
    ui.Begin(SCREEN);
    ui.PushGroupAlpha(0.5f);
    ui.DrawRect({0, 0}, {32, 32}, Style(0, 0));
    ui.PushGroupAlpha(0.5f);
    ui.DrawRect({40, 0}, {32, 32}, Style(0, 0));
    ui.PopGroupAlpha();
    ui.PopGroupAlpha();
    ui.PopGroupAlpha(); // one too many is harmless
    ui.DrawRect({80, 0}, {32, 32}, Style(0, 0));
    ui.End();
    EXPECT_NEAR(Red(16, 16), 128, 3);
    EXPECT_NEAR(Red(56, 16), 64, 3);
    EXPECT_EQ(Red(96, 16), 255);
}

TEST_P(GlRendering, TextInksInsideItsMeasuredBox) {
    if (!renderer.Font())
        GTEST_SKIP() << "no font installed";
    Clear();
    auto& ui = renderer.Screen();
    Engine::TextStyle style;
    style.size = 40.0f;
    style.pivot = {0.5f, 0.5f};
    ui.Begin(SCREEN);
    ui.DrawText("Hi", {64, 64}, style);
    ui.End();
    // Measured at the same size as the text was drawn. The centred pivot puts the middle of this
    // box on (64, 64), which the distances below rely on.
    const glm::vec2 box = renderer.Font()->MeasureString("Hi", 40.0f);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < SCREEN.y; y += 2) {
        for (int x = 0; x < SCREEN.x; x += 2) {
            // Half the box on each side, plus 2 pixels of slack for soft edges and rounding.
            const bool inBox = std::abs(static_cast<float>(x) - 64.0f) <= box.x * 0.5f + 2.0f &&
                               std::abs(static_cast<float>(y) - 64.0f) <= box.y * 0.5f + 2.0f;
            if (Red(x, y) > 128)
                (inBox ? inside : outside)++;
        }
    }
    // Guards against a pass with no text at all, since an empty screen has nothing outside the box
    // either.
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

TEST_P(GlRendering, SeaFillsTheViewWithTurquoise) {
    Clear();
    const glm::quat down = Engine::Math::Euler(60.0f, 0.0f, 0.0f);
    const auto camera = Engine::CameraMatrices::FromTransform(-(down * glm::vec3(0, 0, 1)) * 31.0f, down,
                                                              40.0f, 1.0f, 0.5f, 120.0f);
    renderer.Sea().Draw(camera, {}, 3.0f);
    // Samples a 7 by 7 grid, from 4 to 124 on both axes, so it reaches close to every screen edge.
    for (int y = 4; y < SCREEN.y; y += 20) {
        for (int x = 4; x < SCREEN.x; x += 20) {
            const auto p = Pixel(x, y);
            // The bytes are promoted to int, so adding 60 can't wrap. An undrawn black pixel
            // fails, because 0 isn't greater than 60.
            EXPECT_GT(p[1], p[0] + 60) << x << "," << y;
            EXPECT_GT(p[2], p[0] + 60) << x << "," << y;
        }
    }
}

// The world's shape pass hands the outline to the same shader: a star there leaves its box's corners
// empty where a plain box fills them.
TEST_P(GlRendering, WorldShapesTakeTheirForm) {
    // From 5 units away with a 60 degree view, one world unit at z = 0 is 64 / (5 * tan 30), about
    // 22 pixels. The quad's axes reach one unit each way from its centre, so the box covers
    // roughly pixels 42 to 86, and (82, 82) lies just inside its corner.
    const auto camera =
        Engine::CameraMatrices::FromTransform({0, 0, -5}, glm::quat{1, 0, 0, 0}, 60.0f, 1.0f, 0.5f, 50.0f);
    Engine::WorldShapePass pass;
    // This pass is separate from the renderer's own and needs its own Init before Begin.
    pass.Init(platform.Dialect());
    for (const auto form : {QuadStyle::Form::Box, QuadStyle::Form::Star}) {
        Clear();
        pass.Begin(camera, SCREEN);
        pass.AddQuad({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, Formed(Style(0, 0), form, 0.5f));
        pass.Flush(false);
        EXPECT_GT(Red(64, 62), 200) << "the middle";
        EXPECT_GT(Red(64, 82), 200) << "the top point";
        if (form == QuadStyle::Form::Star)
            EXPECT_LT(Red(82, 82), 55) << "the box's corner";
        else
            EXPECT_GT(Red(82, 82), 200) << "the box's corner";
    }
}

TEST_P(GlRendering, MeshesShowTheirOutsideAndCullTheirInside) {
    const glm::quat ahead{1, 0, 0, 0};
    const auto camera = Engine::CameraMatrices::FromTransform({0, 0, -5}, ahead, 60.0f, 1.0f, 0.5f, 50.0f);
    Engine::FlatMeshData facing;
    facing.AddQuad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {1, 1, 1, 1}); // clockwise seen from -z
    Engine::FlatMeshData away;
    // The same corners in the opposite order turn the front toward +z, away from the camera.
    away.AddQuad({-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {1, 1, 1, 1});
    Engine::DirectionalLight light;
    light.direction = {0, 0, 1};
    // The light hits the face head on, so light and ambient add up to 0.5 + 0.5 = 1 and the tint
    // comes through unchanged: 1, 0.5 and 0.25 read as 255, 128 and 64.
    light.color = {0.5f, 0.5f, 0.5f, 1.0f};
    light.ambient = {0.5f, 0.5f, 0.5f, 1.0f};
    for (const auto& [mesh, visible] : {std::pair{&facing, true}, std::pair{&away, false}}) {
        Clear();
        Engine::GlMesh uploaded(*mesh);
        renderer.Meshes().Begin(camera, light);
        renderer.Meshes().Draw(uploaded, glm::mat4(1.0f), {1.0f, 0.5f, 0.25f, 1.0f});
        renderer.Meshes().End();
        const auto p = Pixel(64, 64);
        if (visible) {
            EXPECT_NEAR(p[0], 255, 2);
            EXPECT_NEAR(p[1], 128, 2);
            EXPECT_NEAR(p[2], 64, 2);
        } else {
            // The culled quad leaves the cleared black in place.
            EXPECT_EQ(p[0], 0);
        }
    }
}

TEST_P(GlRendering, RibbonsLieOnTheWaterWithGapsBetweenDashes) {
    const glm::quat down = Engine::Math::Euler(90.0f, 0.0f, 0.0f);
    const auto camera = Engine::CameraMatrices::FromTransform({0, 10, 0}, down, 60.0f, 1.0f, 0.5f, 50.0f);
    Clear();
    const std::vector<glm::vec3> line{{-10, 0, 0}, {10, 0, 0}};
    renderer.Ribbons().Add(line, {1.0f, {1, 1, 1, 1}, 2.0f, 2.0f, 0.0f});
    // Add only queues vertices; Flush draws them and empties the queue, so nothing carries over to
    // the next flush.
    EXPECT_GT(renderer.Ribbons().QueuedFloats(), 0u);
    renderer.Ribbons().Flush(camera);
    EXPECT_EQ(renderer.Ribbons().QueuedFloats(), 0u);
    // Seen from straight above, world x runs along screen x: dashes cover x in [-10,-8], [-6,-4], [-2,0], ...
    const float unitsPerPixel = 2.0f * 10.0f * std::tan(glm::radians(30.0f)) / 128.0f;
    // One pixel is about 0.09 units, so world x = -1 falls on column 52, inside the dash [-2, 0],
    // and x = 1 on column 75, inside the gap [0, 2].
    auto column = [&](float worldX) { return static_cast<int>(64.0f + worldX / unitsPerPixel); };
    EXPECT_GT(Red(column(-1.0f), 64), 200);
    EXPECT_LT(Red(column(1.0f), 64), 55);
    // Twenty pixels are about 1.8 units, while the ribbon reaches just 0.5 units from its centre
    // line.
    EXPECT_LT(Red(column(-1.0f), 64 + 20), 55); // beyond the ribbon's width
}

// GL reads rows from the bottom up, while Capture hands them over from the top down. The bar at
// the bottom must therefore show up in the last row of the buffer and not in the first.
TEST_P(GlRendering, ScreenshotRowsRunFromTheTop) {
    Clear();
    auto& ui = renderer.Screen();
    ui.Begin(SCREEN);
    ui.DrawRect({0, 0}, {128, 10}, Style(0, 0)); // a bar along the bottom
    ui.End();
    std::vector<uint8_t> rgba;
    Engine::Screenshot::Capture(SCREEN, rgba);
    ASSERT_EQ(rgba.size(), static_cast<size_t>(SCREEN.x * SCREEN.y * 4));
    // Byte offset of the last row's first pixel: 127 * 128 * 4 = 65024.
    const size_t lastRow = static_cast<size_t>((SCREEN.y - 1) * SCREEN.x * 4);
    EXPECT_EQ(rgba[lastRow], 255);
    EXPECT_EQ(rgba[0], 0);
    EXPECT_EQ(rgba[3], 255);
}

TEST_P(GlRendering, BrokenShadersFailWithTheirNameAndStage) {
    Engine::LogCapture log;
    Engine::ShaderProgram program;
    // The vertex shader uses an undeclared name, so compiling fails there. The fragment shader
    // isn't at fault, which lets the log check pin down the stage.
    EXPECT_FALSE(program.Build("broken", "#version 100\nvoid main() { gl_Position = nonsense; }\n",
                               "#version 100\nvoid main() { gl_FragColor = vec4(1.0); }\n", {},
                               platform.Dialect()));
    EXPECT_FALSE(program.IsValid());
    EXPECT_TRUE(log.Contains("shader 'broken': vertex stage failed to compile"));
    // The same object is built again, so a failed build must not leave it unusable.
    EXPECT_TRUE(program.Build(
        "fine", "#version 100\nattribute vec2 p;\nvoid main() { gl_Position = vec4(p, 0.0, 1.0); }\n",
        "#version 100\nprecision mediump float;\nvoid main() { gl_FragColor = vec4(1.0); }\n", {"p"},
        platform.Dialect()));
    EXPECT_TRUE(program.IsValid());
}

TEST_P(GlRendering, BuffersGrowAndNeverShrink) {
    Engine::GlBuffer buffer(GL_ARRAY_BUFFER, GL_DYNAMIC_DRAW);
    std::vector<uint8_t> bytes(1000, 7);
    // Pairs of upload size and expected capacity, in order, each depending on the one before. 50
    // fits in 100 and changes nothing; 120 doesn't fit and grows to 1.5 times 100, or 150; an
    // empty upload keeps 150; 1000 is more than 1.5 times 150, so the capacity becomes exactly
    // 1000.
    const std::array<std::pair<size_t, size_t>, 5> uploads{
        {{100, 100}, {50, 100}, {120, 150}, {0, 150}, {1000, 1000}}};
    for (const auto& [size, capacity] : uploads) {
        buffer.Upload(bytes.data(), size);
        EXPECT_EQ(buffer.Capacity(), capacity) << size;
    }
    // GL errors stay pending until asked for, so one check at the end covers all five uploads.
    EXPECT_EQ(Engine::Gl().GetError(), static_cast<GLenum>(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Contexts, GlRendering, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Names the two runs in the test output. GoogleTest needs distinct
                             // names made of letters, digits and underscores.
                             return info.param ? "DesktopGl" : "GlEs2";
                         });

} // namespace
