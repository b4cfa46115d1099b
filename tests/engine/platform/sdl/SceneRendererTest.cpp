/*
 * Builds small scenes in an offscreen window, draws them with the scene renderer and judges the
 * result by pixels read back and by the counters in the renderer's stats. A test creates objects,
 * calls Frame() to tick and draw, then samples; the pixel helpers see the last picture drawn, so a
 * change shows only after another Frame(). World tests sample at world points through the camera,
 * while canvas tests sample at screen pixels. Two tests fill the screen batch directly, without
 * going through the scene. The last ones check when the render passes are compiled and that
 * warming them up leaves no trace in a frame.
 */
#include "engine/platform/sdl/gles2/SceneRenderer.h"

#include "engine/platform/sdl/gles2/GlFunctions.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/engine/platform/sdl/SceneWorld.h"
#include "tests/support/PrintFields.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace {

using Engine::Color;
using TestSupport::IsGreen;
using TestSupport::IsRed;
using TestSupport::IsSea;
using TestSupport::IsWhitish;

constexpr Color RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color GREEN{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

class SceneRendering : public TestSupport::SceneWorld {};

// One mesh colour setup and the check its centre pixel must pass. An empty material or override
// means that setter isn't called at all, which differs from setting white.
struct MeshColourCase {
    const char* label;
    Color vertex;
    std::optional<Color> material;
    std::optional<Color> override;
    bool active;
    // A plain function pointer, so a case can name a shared colour check or give a lambda,
    // provided the lambda captures nothing.
    bool (*expect)(const std::array<int, 3>&);
};

// GoogleTest finds this by argument lookup and uses it to describe a failing case. The check
// function is left out, since a pointer's value tells the reader nothing.
void PrintTo(const MeshColourCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "label", c.label, "vertex", c.vertex, "material", c.material, "override",
                             c.override, "active", c.active);
}

class MeshColour : public TestSupport::SceneWorld, public ::testing::WithParamInterface<MeshColourCase> {};

// The drawn colour is the product of vertex and renderer colour, channel by channel. Red (1,0,0)
// under a green material (0,1,0) gives (0,0,0), so that case expects both red and green to be
// dark; white vertices leave the renderer's colour as it is.
TEST_P(MeshColour, VertexColourTimesTheRenderersColour) {
    const MeshColourCase& c = GetParam();
    Engine::SceneObject& object = Create("Square");
    auto& mesh = object.AddComponent<Engine::MeshRenderer>(Square(c.vertex), nullptr);
    if (c.material)
        mesh.SetSharedMaterial(std::make_shared<Engine::Material>("Paint", *c.material));
    if (c.override)
        mesh.SetColorOverride("_Color", *c.override);
    object.SetActive(c.active);
    Frame();
    EXPECT_TRUE(c.expect(PixelAt({0, 0, 0}))) << c.label;
    // The square reaches one unit from the origin on each side, so (3, 3) lies well outside it,
    // whether or not the object is active.
    EXPECT_TRUE(IsSea(PixelAt({3, 0, 3}))) << c.label << ": the sea around it";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeshColour,
    ::testing::Values(
        MeshColourCase{"vertex colour alone", RED, std::nullopt, std::nullopt, true, IsRed},
        MeshColourCase{"white vertices take the material", WHITE, GREEN, std::nullopt, true, IsGreen},
        MeshColourCase{"the override wins over the material", WHITE, GREEN, RED, true, IsRed},
        MeshColourCase{"a tint multiplies the vertex colour", RED, GREEN, std::nullopt, true,
                       [](const std::array<int, 3>& p) { return p[0] < 60 && p[1] < 60; }},
        MeshColourCase{"an inactive object is not drawn", RED, std::nullopt, std::nullopt, false, IsSea}));

// The mesh object stays the same and only its colours change between the frames. The second
// picture must be green, so the renderer has to notice the edit, and the count of one cached mesh
// shows that the entry was renewed, not joined by a second.
TEST_F(SceneRendering, AChangedMeshIsUploadedAgain) {
    auto square = Square(RED);
    Create("Square").AddComponent<Engine::MeshRenderer>(square, nullptr);
    Frame();
    ASSERT_TRUE(IsRed(PixelAt({0, 0, 0})));
    square->SetColors({GREEN, GREEN, GREEN, GREEN});
    Frame();
    EXPECT_TRUE(IsGreen(PixelAt({0, 0, 0})));
    EXPECT_EQ(renderer.Stats().cachedMeshes, 1u);
}

TEST_F(SceneRendering, BrokenMeshesAreSkippedWithOneWarning) {
    auto broken = std::make_shared<Engine::Mesh>("Broken");
    broken->SetPositions({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    // Three vertices allow the indices 0 to 2, so 7 points past the end and the mesh can't be
    // drawn.
    broken->SetIndices({0, 1, 7});
    Create("Broken").AddComponent<Engine::MeshRenderer>(broken, nullptr);
    Engine::LogCapture log(true);
    Frame();
    // A second frame meets the same broken mesh again; the count of one below therefore proves
    // that the warning isn't repeated per frame.
    Frame();
    EXPECT_EQ(log.Count("broken geometry", Engine::LogLevel::Warning), 1u);
    EXPECT_EQ(renderer.Stats().meshes, 0);
}

// The glass hangs one unit above the red square, nearer to the camera. At half alpha an even mix
// of green over red gives roughly 128 in both channels, so the limit of 80 leaves room and still
// fails if either layer is missing.
TEST_F(SceneRendering, TransparentMeshesBlendOverWhatIsBehind) {
    Create("Below").AddComponent<Engine::MeshRenderer>(Square(RED), nullptr);
    Engine::SceneObject& above = Create("Above");
    above.GetTransform().SetPosition({0, 1, 0});
    auto glass =
        std::make_shared<Engine::Material>("Glass", Color(0, 1, 0, 0.5f), Engine::BlendMode::Transparent);
    above.AddComponent<Engine::MeshRenderer>(Square(WHITE), glass);
    Frame();
    const auto p = PixelAt({0, 0, 0});
    EXPECT_GT(p[0], 80) << "red shows through";
    EXPECT_GT(p[1], 80) << "green lies over it";
    EXPECT_EQ(renderer.Stats().transparentMeshes, 1);
}

TEST_F(SceneRendering, TrailsAreSoftRibbonsAndTheirAlphaFadesThem) {
    Engine::SceneObject& main = Create("Trail");
    auto& trail = main.AddComponent<Engine::TrailRenderer>();
    // With emitting off, the trail consists of the points added by hand below and doesn't grow
    // from the object during the tick.
    trail.SetEmitting(false);
    trail.SetWidth(0.6f, 0.6f);
    trail.AddPositions(std::vector<glm::vec3>{{-4, 0, -2}, {4, 0, -2}});
    Engine::SceneObject& copy = Create("Faint");
    auto& faint = copy.AddComponent<Engine::TrailRenderer>();
    faint.SetEmitting(false);
    faint.SetWidth(0.6f, 0.6f);
    // White at a quarter alpha moves the water a quarter of the way to white. Were the water's red
    // channel 30, it would rise to about 86: more than 25 above the sea, yet far from the solid
    // trail.
    faint.SetSharedMaterial(std::make_shared<Engine::Material>("Faint", Color(1, 1, 1, 0.25f)));
    faint.AddPositions(std::vector<glm::vec3>{{-4, 0, 2}, {4, 0, 2}});
    Frame();
    const auto solid = PixelAt({0, 0, -2});
    const auto light = PixelAt({0, 0, 2});
    const auto sea = PixelAt({0, 0, 0});
    EXPECT_TRUE(IsWhitish(solid));
    EXPECT_GT(light[0], sea[0] + 25) << "the faint copy still shows";
    EXPECT_LT(light[0], solid[0] - 60) << "but far less than the main trail";
    EXPECT_EQ(renderer.Stats().ribbons, 2);
}

// With dashes and gaps of one unit, the first leg from x = -4 is inked to -3, empty to -2 and
// inked again to -1. The samples at -3.5, -2.5 and -1.5 are the middles of these stretches, away
// from their edges.
TEST_F(SceneRendering, DashedRoutesLeaveGapsAndLoopsClose) {
    Engine::SceneObject& object = Create("Route");
    auto& line = object.AddComponent<Engine::LineRenderer>();
    line.SetWidth(0.4f, 0.4f);
    line.SetDashed(true);
    line.SetDashPattern(1.0f, 1.0f);
    line.SetLoop(true);
    line.SetPositions(std::vector<glm::vec3>{{-4, 0, 0}, {4, 0, 0}, {4, 0, 3}});
    Frame();
    EXPECT_TRUE(IsWhitish(PixelAt({-3.5f, 0, 0}))) << "first dash";
    EXPECT_TRUE(IsSea(PixelAt({-2.5f, 0, 0}))) << "first gap";
    EXPECT_TRUE(IsWhitish(PixelAt({-1.5f, 0, 0}))) << "second dash";
    // The closing leg from (4, 3) back to (-4, 0) is drawn too: its middle lies near (0, 1.5).
    int inked = 0;
    // Walks the closing leg in steps of a twentieth, leaving out its ends, where the other legs
    // meet it. Dashes and gaps are equally long, so only about half of the samples can be inked;
    // more than five is enough to prove that the leg exists.
    for (float t = 0.05f; t < 1.0f; t += 0.05f)
        inked += IsWhitish(PixelAt(glm::mix(glm::vec3(4, 0, 3), glm::vec3(-4, 0, 0), t))) ? 1 : 0;
    EXPECT_GT(inked, 5);
}

// The points run from -1 to 1 around the object, which stands at (2, 0, 2), so the line's middle
// falls there. If the points were taken as world positions, the origin would be white and both
// checks would fail.
TEST_F(SceneRendering, LocalSpaceLinesFollowTheirObject) {
    Engine::SceneObject& object = Create("Route");
    object.GetTransform().SetPosition({2, 0, 2});
    auto& line = object.AddComponent<Engine::LineRenderer>();
    line.SetUseWorldSpace(false);
    line.SetWidth(0.5f, 0.5f);
    line.SetPositions(std::vector<glm::vec3>{{-1, 0, 0}, {1, 0, 0}});
    Frame();
    EXPECT_TRUE(IsWhitish(PixelAt({2, 0, 2})));
    EXPECT_TRUE(IsSea(PixelAt({0, 0, 0})));
}

TEST_F(SceneRendering, SpritesLieOnTheWaterUnderMeshes) {
    Engine::SceneObject& marker = Create("Marker");
    marker.GetTransform().SetPosition({0, 0.02f, 0});
    // A quarter turn about x lays the sprite flat, facing the camera above.
    marker.GetTransform().SetRotation(Engine::Math::Euler(90.0f, 0.0f, 0.0f));
    auto& disc = marker.AddComponent<Engine::SpriteRenderer>("Disc", glm::vec2(3.0f, 3.0f));
    disc.SetColor(GREEN);
    Engine::SceneObject& rock = Create("Rock");
    rock.GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
    rock.AddComponent<Engine::MeshRenderer>(Square(RED, 1.0f), nullptr);
    Frame();
    EXPECT_TRUE(IsRed(PixelAt({0, 0.5f, 0}))) << "the mesh covers the sprite";
    EXPECT_TRUE(IsGreen(PixelAt({1.0f, 0, 0})));
    // The disc has a radius of 1.5. This point is 1.3 out on both axes, about 1.84 from the
    // centre: outside the disc but still inside its 3 by 3 square, so it tells the two shapes
    // apart.
    EXPECT_TRUE(IsSea(PixelAt({1.3f, 0, 1.3f}))) << "a disc, not a square";
    EXPECT_EQ(renderer.Stats().waterSprites, 1);
}

// The fallback must fill the whole 2 by 2 area. The sample at (0.9, 0.9) is about 1.27 from the
// centre, where a disc of radius 1 would leave water. Two frames are drawn so that a warning given
// each time would be counted twice.
TEST_F(SceneRendering, UnknownSpriteNamesDrawARectangleAndWarnOnce) {
    Engine::SceneObject& marker = Create("Marker");
    marker.GetTransform().SetRotation(Engine::Math::Euler(90.0f, 0.0f, 0.0f));
    marker.AddComponent<Engine::SpriteRenderer>("NoSuchPicture", glm::vec2(2.0f, 2.0f)).SetColor(RED);
    Engine::LogCapture log(true);
    Frame();
    Frame();
    EXPECT_EQ(log.Count("NoSuchPicture", Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(IsRed(PixelAt({0.9f, 0, 0.9f})));
}

TEST_F(SceneRendering, ParticlesShowAsDiscsWhereTheyAre) {
    Engine::SceneObject& object = Create("Sparkle");
    object.GetTransform().SetPosition({2, 0.5f, 0});
    Engine::ParticleSettings settings;
    // Without automatic play the single particle comes from Emit below. Zero speed and a lifetime
    // of ten seconds keep it alive at the object's position through the one tick of a sixtieth of
    // a second.
    settings.playOnAwake = false;
    settings.startSpeed = 0.0f;
    settings.startSize = 1.2f;
    settings.startLifetime = 10.0f;
    settings.startColor = RED;
    auto& system = object.AddComponent<Engine::ParticleSystem>(settings);
    system.Emit(1);
    Frame();
    EXPECT_TRUE(IsRed(PixelAt({2, 0.5f, 0})));
    EXPECT_TRUE(IsSea(PixelAt({0, 0, 0})));
    EXPECT_EQ(renderer.Stats().particles, 1);
}

// A world-space canvas one unit across above the origin, facing the camera, holding one image.
Engine::Image& WorldImage(Engine::SceneObject& canvasObject) {
    canvasObject.GetTransform().SetPosition({0, 1, 0});
    canvasObject.GetTransform().SetRotation(Engine::Math::Euler(90.0f, 0.0f, 0.0f));
    // A scale of 0.01 turns the 200 units of the rectangle into 2 world units, so the image
    // reaches one unit from its centre on each side.
    canvasObject.GetTransform().SetLocalScale(glm::vec3(0.01f));
    canvasObject.AddComponent<Engine::Canvas>().SetRenderMode(Engine::Canvas::Mode::WorldSpace);
    Engine::RectTransform::Of(canvasObject).SetSizeDelta({200, 200});
    return canvasObject.AddComponent<Engine::Image>();
}

// A quarter fill starting at the top covers the part towards +x and +z as the camera sees it. The
// samples are about 0.71 from the centre, inside the disc of radius 1, so water in the
// neighbouring quarters comes from the fill and not from the disc's edge.
TEST_F(SceneRendering, CountdownRingsSweepTheirFillInTheWorld) {
    Engine::SceneObject& ring = Create("Ring");
    Engine::Image& image = WorldImage(ring);
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->proceduralId = "Disc";
    image.SetSprite(sprite);
    image.SetColor(GREEN);
    image.SetType(Engine::Image::Type::Filled);
    image.SetFillMethod(Engine::Image::FillMethod::Radial360);
    image.SetFillOrigin(Engine::Image::Origin360::Top);
    image.SetFillAmount(0.25f);
    Frame();
    EXPECT_TRUE(IsGreen(PixelAt({0.5f, 1, 0.5f}))) << "the quarter clockwise from the top";
    EXPECT_TRUE(IsSea(PixelAt({-0.5f, 1, 0.5f})));
    EXPECT_TRUE(IsSea(PixelAt({0.5f, 1, -0.5f})));
    EXPECT_EQ(renderer.Stats().worldImages, 1);
}

// Adds helpers for screen-space interfaces. Positions and sizes given to Element are in pixels
// from the lower left corner, the same coordinates PixelAtScreen reads, because Frame draws with a
// scale of 1.
class ScreenCanvas : public TestSupport::SceneWorld {
protected:
    // Each call creates another canvas, so a test with several elements keeps the returned
    // reference and passes it to each of them.
    Engine::SceneObject& Root() {
        Engine::SceneObject& object = Create("Canvas");
        Engine::RectTransform::Of(object);
        object.AddComponent<Engine::Canvas>();
        return object;
    }
    Engine::SceneObject& Element(Engine::SceneObject& parent, glm::vec2 position, glm::vec2 size) {
        Engine::SceneObject& object = Create("Element", &parent);
        auto& rect = Engine::RectTransform::Of(object);
        // Both anchors sit in the parent's lower left corner and the pivot in the element's own,
        // so the anchored position is where the element's lower left corner lands and the size
        // delta is its full size.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }
};

// Red spans x 10 to 70 and green 40 to 100, so x = 20 is red alone and x = 60 lies in the overlap.
// The third image is white, but its group's alpha of 0.5 mixes it with the water, which puts its
// red channel between that of the sea and full white.
TEST_F(ScreenCanvas, ImagesDrawInOrderWithGroupAlpha) {
    Engine::SceneObject& root = Root();
    Element(root, {10, 10}, {60, 60}).AddComponent<Engine::Image>().SetColor(RED);
    Element(root, {40, 10}, {60, 60}).AddComponent<Engine::Image>().SetColor(GREEN);
    Engine::SceneObject& faded = Element(root, {10, 90}, {60, 60});
    faded.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    faded.AddComponent<Engine::Image>().SetColor(WHITE);
    Frame();
    EXPECT_TRUE(IsRed(PixelAtScreen({20, 40})));
    EXPECT_TRUE(IsGreen(PixelAtScreen({60, 40}))) << "the later sibling is on top";
    const auto half = PixelAtScreen({40, 120});
    EXPECT_GT(half[0], 100);
    EXPECT_LT(half[0], 200);
    EXPECT_EQ(renderer.Stats().screenImages, 3);
}

TEST_F(ScreenCanvas, TextUsesTheFontsMetricsAndInksItsBox) {
    if (!renderer.Passes().Font())
        GTEST_SKIP() << "no font installed";
    // Must come before the sizes are compared: it switches text measuring from the built-in
    // estimate to the loaded font. The two checks below hold the result against both, so they
    // would notice if the switch had no effect.
    renderer.UseFontMetricsForText();
    Engine::SceneObject& root = Root();
    Engine::SceneObject& label = Element(root, {0, 60}, {160, 40});
    auto& text = label.AddComponent<Engine::Text>();
    text.SetText("WWW");
    text.SetFontSize(32.0f);
    text.SetAlignment(Engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(text.PreferredSize(), renderer.Passes().Font()->MeasureString("WWW", 32.0f));
    EXPECT_NE(text.PreferredSize(), Engine::Text::DefaultMeasure("WWW", 32.0f));
    Frame();
    int inked = 0;
    // Scans the row through the middle of the box, which spans y 60 to 100, and counts bright
    // pixels, so the test doesn't depend on the exact shape of the letters.
    for (int x = 0; x < 160; ++x)
        inked += IsWhitish(PixelAtScreen({x, 80})) ? 1 : 0;
    EXPECT_GT(inked, 10);
    EXPECT_EQ(renderer.Stats().texts, 1);
}

TEST_F(ScreenCanvas, ScreenCanvasesDrawWithoutACamera) {
    // From here on the fixture's camera pointer must not be used. PixelAt goes through it, which
    // is why this test samples by screen pixel.
    Engine::Destroy(camera->GetSceneObject());
    Element(Root(), {0, 0}, {160, 160}).AddComponent<Engine::Image>().SetColor(RED);
    Frame();
    EXPECT_FALSE(renderer.Stats().hadCamera);
    EXPECT_TRUE(IsRed(PixelAtScreen({80, 80})));
}

// An image laid between two others and whether it should hide everything beneath it. A null sprite
// leaves the image without one.
struct CoverCase {
    const char* label;
    glm::vec2 position;
    glm::vec2 size;
    const char* sprite;
    float alpha;
    bool hides;
};

void PrintTo(const CoverCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "label", c.label, "position", c.position, "size", c.size, "sprite",
                             c.sprite, "alpha", c.alpha, "hides", c.hides);
}

class ScreenCover : public ScreenCanvas, public ::testing::WithParamInterface<CoverCase> {};

// The green image lies below the cover and the white one above it. When the cover hides what is
// beneath, the world and the green image are skipped, leaving two painted images; otherwise all
// three are painted. The strip case ends at y = 150 and so leaves ten rows open.
TEST_P(ScreenCover, OnlyAnOpaqueRectangleOverTheWholeScreenHidesWhatLiesBelow) {
    const CoverCase& c = GetParam();
    Engine::SceneObject& root = Root();
    Element(root, {10, 10}, {40, 40}).AddComponent<Engine::Image>().SetColor(GREEN);
    auto& cover = Element(root, c.position, c.size).AddComponent<Engine::Image>();
    cover.SetColor({1.0f, 0.0f, 0.0f, c.alpha});
    if (c.sprite != nullptr) {
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->proceduralId = c.sprite;
        cover.SetSprite(sprite);
    }
    Element(root, {100, 100}, {40, 40}).AddComponent<Engine::Image>().SetColor(WHITE);
    Frame();
    EXPECT_EQ(renderer.Stats().worldHidden, c.hides) << c.label;
    EXPECT_EQ(renderer.Stats().screenImages, c.hides ? 2 : 3) << c.label << ": the images painted";
    EXPECT_TRUE(IsWhitish(PixelAtScreen({120, 120}))) << c.label << ": what comes after the cover shows";
    if (c.alpha >= 1.0f) {
        EXPECT_TRUE(IsRed(PixelAtScreen({100, 80}))) << c.label;
    }
    // The green image spans 10 to 50 on both axes. Only the case that starts at x = 60 leaves it
    // in view; at 0.9 alpha the cover still mixes to red there, with green down to about 25.
    EXPECT_EQ(IsGreen(PixelAtScreen({30, 30})), c.position.x > 10.0f) << c.label << ": the image below it";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenCover,
    ::testing::Values(
        CoverCase{"an opaque rectangle over the screen", {0, 0}, {160, 160}, nullptr, 1.0f, true},
        CoverCase{"one reaching past the edges", {-20, -20}, {200, 200}, "Rect", 1.0f, true},
        CoverCase{"a see-through one", {0, 0}, {160, 160}, nullptr, 0.9f, false},
        CoverCase{"one leaving a strip", {0, 0}, {160, 150}, nullptr, 1.0f, false},
        CoverCase{"one with rounded corners", {0, 0}, {160, 160}, "RoundedRect", 1.0f, false},
        CoverCase{"one off to the side", {60, 0}, {160, 160}, nullptr, 1.0f, false}));

// A box drawn straight into the screen batch and the look expected at its centre. A ring thickness
// of zero gives a filled box.
struct BigBoxCase {
    const char* label;
    float alpha;
    float cornerRadius;
    float ringThickness;
    bool (*centre)(const std::array<int, 3>&);
};

void PrintTo(const BigBoxCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "label", c.label, "alpha", c.alpha, "cornerRadius", c.cornerRadius,
                             "ringThickness", c.ringThickness);
}

class BigBox : public ScreenCanvas, public ::testing::WithParamInterface<BigBoxCase> {};

// A big box is drawn in parts; across its middle every pixel is drawn once, with what the whole quad gives.
TEST_P(BigBox, IsDrawnInPartsWithoutSeams) {
    const BigBoxCase& c = GetParam();
    Frame();
    Engine::ScreenBatch& batch = renderer.Passes().Screen();
    batch.Begin(SCREEN);
    Engine::QuadStyle background;
    background.color = RED;
    // An opaque red ground over the whole screen makes every gap visible: red shows outside the
    // box, inside the ring and mixed through a see-through box.
    batch.DrawRect({0, 0}, glm::vec2(SCREEN), background);
    Engine::QuadStyle box;
    box.color = {1.0f, 1.0f, 1.0f, c.alpha};
    box.cornerRadius = c.cornerRadius;
    box.ringThickness = c.ringThickness;
    // The box runs from 20.3 to 139.7 on both axes, so its edges cut through pixels, yet it stays
    // symmetric on a 160 pixel screen: pixel n matches pixel 159 - n.
    batch.DrawRect({20.3f, 20.3f}, {119.4f, 119.4f}, box);
    batch.End();
    // Across the middle and down it: rounded corners, straight edges, the flat inside.
    for (const bool across : {true, false}) {
        // Holds one row or one column of RGBA; a buffer of the screen's width serves both because
        // the screen is square.
        std::vector<uint8_t> line(static_cast<size_t>(SCREEN.x) * 4);
        if (across)
            Engine::Gl().ReadPixels(0, 80, SCREEN.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, line.data());
        else
            for (int y = 0; y < SCREEN.y; ++y)
                Engine::Gl().ReadPixels(80, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, line.data() + y * 4);
        auto pixel = [&](int at) {
            const auto i = static_cast<size_t>(at) * 4;
            return std::array<int, 3>{line[i], line[i + 1], line[i + 2]};
        };
        const char* way = across ? " across" : " down";
        EXPECT_TRUE(c.centre(pixel(80))) << c.label << way;
        EXPECT_TRUE(IsRed(pixel(10))) << c.label << way << ": outside";
        // Pixel 22 lies past the blended edge at 20.3. For the ring of thickness 6 the band is 4
        // pixels, 22 to 25, which ends before the inner edge at 26.3. For filled boxes it is 60
        // pixels, and together with its mirror image it crosses the whole middle.
        const int band = c.ringThickness > 0.0f ? static_cast<int>(c.ringThickness) - 2 : 60;
        for (int at = 22; at < 22 + band; ++at) {
            ASSERT_EQ(pixel(at), pixel(22)) << c.label << way << " at " << at;
            ASSERT_EQ(pixel(SCREEN.x - 1 - at), pixel(22)) << c.label << way << " at " << SCREEN.x - 1 - at;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BigBox,
                         ::testing::Values(BigBoxCase{"opaque", 1.0f, 16.0f, 0.0f, IsWhitish},
                                           BigBoxCase{"see-through", 0.5f, 16.0f, 0.0f,
                                                      [](const std::array<int, 3>& p) {
                                                          // Half white over red gives about (255, 128, 128). A
                                                          // pixel painted twice would reach about 191 and one
                                                          // left out would stay at 0, so both kinds of seam
                                                          // fall outside these limits.
                                                          return p[0] > 240 && p[1] > 100 && p[1] < 160 &&
                                                                 p[1] == p[2];
                                                      }},
                                           BigBoxCase{"a ring, empty inside", 1.0f, 8.0f, 6.0f, IsRed}));

// A see-through box left open under a later opaque one paints every pixel as the whole box would; with
// nothing over the opening, the opening shows what lies below.
TEST_F(ScreenCanvas, ABoxLeavesOutOnlyWhatALaterOpaqueBoxPaints) {
    Frame();
    Engine::ScreenBatch& batch = renderer.Passes().Screen();
    auto pixels = [] {
        std::vector<uint8_t> all(static_cast<size_t>(SCREEN.x) * static_cast<size_t>(SCREEN.y) * 4);
        Engine::Gl().ReadPixels(0, 0, SCREEN.x, SCREEN.y, GL_RGBA, GL_UNSIGNED_BYTE, all.data());
        return all;
    };
    // Paints red, then a half transparent blue box, then if asked an opaque white one on top. The
    // area left out runs from (50.5, 40.2) to (110.3, 120.7), inside the white box's 40 to 120 by
    // 30 to 130, so the white box paints over the whole opening.
    auto draw = [&](bool leaveOut, bool cover) {
        batch.Begin(SCREEN);
        Engine::QuadStyle style;
        style.color = RED;
        batch.DrawRect({0, 0}, glm::vec2(SCREEN), style);
        if (leaveOut)
            batch.SetCovered({50.5f, 40.2f}, {110.3f, 120.7f});
        style.color = {0.0f, 0.0f, 1.0f, 0.5f};
        style.cornerRadius = 12.0f;
        batch.DrawRect({5.0f, 5.0f}, {150.0f, 150.0f}, style);
        // An empty area ends the leaving out before the white box is drawn, since that box has to
        // be painted whole to close the opening.
        batch.SetCovered({0.0f, 0.0f}, {0.0f, 0.0f});
        if (cover) {
            style.color = WHITE;
            style.cornerRadius = 8.0f;
            batch.DrawRect({40.0f, 30.0f}, {80.0f, 100.0f}, style);
        }
        batch.End();
        return pixels();
    };
    EXPECT_TRUE(draw(true, true) == draw(false, true)) << "the same pixels";
    draw(true, false);
    EXPECT_TRUE(IsRed(PixelAtScreen({80, 80}))) << "the opening";
    // At y = 20 the point is below the opening but within the blue box, so blue mixes into the red
    // there and the colour is no longer plain red.
    EXPECT_FALSE(IsRed(PixelAtScreen({80, 20}))) << "beside the opening";
}

// A panel's shape, opacity and horizontal fill, each of which decides how much of the shade under
// it may be left out.
struct PanelCase {
    const char* label;
    const char* sprite;
    float alpha;
    float fill;
};

void PrintTo(const PanelCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "label", c.label, "sprite", c.sprite, "alpha", c.alpha, "fill", c.fill);
}

class ShadeUnderPanel : public ScreenCanvas, public ::testing::WithParamInterface<PanelCase> {};

// A page's shade over the screen and a panel over its middle: the shade shows wherever the panel does
// not paint opaquely.
TEST_P(ShadeUnderPanel, ShowsWhereThePanelDoesNotCoverIt) {
    const PanelCase& c = GetParam();
    Engine::SceneObject& root = Root();
    Element(root, {0, 0}, {160, 160}).AddComponent<Engine::Image>().SetColor(RED);
    Element(root, {0, 0}, {160, 160}).AddComponent<Engine::Image>().SetColor({0.0f, 0.0f, 1.0f, 0.5f});
    auto& panel = Element(root, {20, 20}, {120, 120}).AddComponent<Engine::Image>();
    panel.SetColor({1.0f, 1.0f, 1.0f, c.alpha});
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->proceduralId = c.sprite;
    panel.SetSprite(sprite);
    panel.SetType(Engine::Image::Type::Filled);
    panel.SetFillMethod(Engine::Image::FillMethod::Horizontal);
    // The panel spans x 20 to 140, so a fill of 0.5 paints up to x = 80. The sample at 100 then
    // falls in the empty half, while those at 40 and 60 stay in the painted one.
    panel.SetFillAmount(c.fill);
    Frame();
    const auto shade = PixelAtScreen({10, 80});
    EXPECT_GT(shade[0], 100) << c.label;
    EXPECT_GT(shade[2], 100) << c.label;
    // The panel's right half: painted by it when filled, else the shade over the red.
    EXPECT_EQ(PixelAtScreen({100, 80}), c.fill >= 1.0f ? PixelAtScreen({40, 80}) : shade) << c.label;
    // A see-through panel shows the shade's blue over the red below it.
    const auto inside = PixelAtScreen({60, 80});
    // At 0.9 alpha over the purple shade, blue comes to about 242 and green to 230. Without the
    // shade beneath, both would be about 230, so the difference shows that the shade was painted
    // there.
    EXPECT_EQ(inside[2] > inside[1] + 5, c.alpha < 1.0f) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Cases, ShadeUnderPanel,
                         ::testing::Values(PanelCase{"an opaque rounded panel", "RoundedRect", 1.0f, 1.0f},
                                           PanelCase{"an opaque rectangle", "Rect", 1.0f, 1.0f},
                                           PanelCase{"a panel filled halfway", "RoundedRect", 1.0f, 0.5f},
                                           PanelCase{"a see-through panel", "RoundedRect", 0.9f, 1.0f}));

// With no camera there is no world to draw, so the frame must get by without the sea, ribbon and
// mesh passes and leave the renderer not yet warm.
TEST_F(ScreenCanvas, AnInterfaceOnlyFrameCompilesNoWorldPass) {
    Engine::Destroy(camera->GetSceneObject());
    Element(Root(), {0, 0}, {160, 160}).AddComponent<Engine::Image>().SetColor(RED);
    Frame();
    EXPECT_TRUE(IsRed(PixelAtScreen({80, 80})));
    Engine::Gles2Renderer& passes = renderer.Passes();
    EXPECT_FALSE(passes.Sea().IsCompiled());
    EXPECT_FALSE(passes.Ribbons().IsCompiled());
    EXPECT_FALSE(passes.Meshes().IsCompiled());
    EXPECT_FALSE(renderer.IsWarm());
}

// Each round draws and checks a frame first and only then asks for one warm-up step, so every
// check sees the frame that follows the previous step. The camera is removed so that the frames
// don't compile the world passes themselves. CompilePending returns false once nothing is left,
// and that last call isn't counted.
TEST_F(ScreenCanvas, TheWarmUpTakesOneStepAFrameAndNeverShowsInTheNextFrame) {
    Engine::Destroy(camera->GetSceneObject());
    Element(Root(), {0, 0}, {160, 160}).AddComponent<Engine::Image>().SetColor(RED);
    int steps = 0;
    for (;;) {
        Frame();
        ASSERT_TRUE(IsRed(PixelAtScreen({80, 80}))) << "after step " << steps;
        ASSERT_TRUE(IsRed(PixelAtScreen({4, 4}))) << "the warm-up draws in that corner; after step " << steps;
        if (!renderer.CompilePending())
            break;
        ++steps;
    }
    EXPECT_EQ(steps, Engine::SceneRenderer::WARM_UP_STEPS);
    EXPECT_TRUE(renderer.IsWarm());
    Engine::Gles2Renderer& passes = renderer.Passes();
    EXPECT_TRUE(passes.Sea().IsCompiled());
    EXPECT_TRUE(passes.Ribbons().IsCompiled());
    EXPECT_TRUE(passes.Meshes().IsCompiled());
    EXPECT_FALSE(renderer.CompilePending());
}

// The other way to compiled passes: no warm-up step is taken here, so drawing a world frame has to
// compile what it needs and still give a correct picture in that same frame.
TEST_F(SceneRendering, AWorldFrameBeforeTheWarmUpCompilesWhatItDrawsAtOnce) {
    Create("Square").AddComponent<Engine::MeshRenderer>(Square(RED), nullptr);
    Frame();
    EXPECT_TRUE(renderer.Passes().Sea().IsCompiled());
    EXPECT_TRUE(renderer.Passes().Meshes().IsCompiled());
    EXPECT_TRUE(IsRed(PixelAt({0.0f, 0.0f, 0.0f})));
    EXPECT_TRUE(IsSea(PixelAt({3.0f, 0.0f, 3.0f})));
}

// Takes the picture of the first frame as the reference and compares every byte after each warm-up
// step. This works because nothing in the scene moves and the fixture's sea has no waves, so
// frames at different times are equal. The glass brings blending into the comparison, overlapping
// the red square in one corner.
TEST_F(SceneRendering, TheWarmUpLeavesTheFramesAfterItAsTheyWere) {
    Create("Square").AddComponent<Engine::MeshRenderer>(Square(RED), nullptr);
    Engine::SceneObject& glass = Create("Glass");
    glass.GetTransform().SetPosition({1.0f, 0.5f, 1.0f});
    // Faded by its renderer's colour, so it is blended over the square and the sea.
    glass.AddComponent<Engine::MeshRenderer>(Square(GREEN), nullptr)
        .SetColorOverride("_Color", {1, 1, 1, 0.5f});
    auto screen = [&] {
        std::vector<uint8_t> rgba(static_cast<size_t>(SCREEN.x * SCREEN.y * 4));
        Engine::Gl().ReadPixels(0, 0, SCREEN.x, SCREEN.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    };
    Frame();
    const std::vector<uint8_t> cold = screen();
    while (renderer.CompilePending()) {
        Frame();
        ASSERT_TRUE(screen() == cold) << "a frame between warm-up steps";
    }
    Frame();
    EXPECT_TRUE(screen() == cold);
}

} // namespace
