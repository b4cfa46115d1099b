/*
 * Checks the arithmetic that turns anchors, pivot, size delta and anchored position into
 * rectangles, and back again when a Transform is moved directly. A parameterised test runs a set
 * of shapes over several screens and match values; the fixture tests then cover nesting, scale and
 * rotation, resizing, reparenting and world-space canvases. Screen coordinates start at the bottom
 * left with y upwards, and at scale 1 a canvas unit is a pixel. Queries resolve pending changes
 * themselves, so a tick appears only where the Transform written by a frame matters.
 */
#include "tests/engine/ui/UIWorld.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::UIWorld;

// In pixels for the screen cases. The expected values there are rounded to three decimals, so the
// tolerance has to be wider than that rounding.
constexpr float EPS = 0.01f;

// The fields up to sizeDelta are the input, in canvas units; the last two are the expected
// rectangle in screen pixels.
struct LayoutCase {
    const char* name;
    glm::ivec2 screen;
    float match;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 anchoredPosition;
    glm::vec2 sizeDelta;
    glm::vec2 screenMin;
    glm::vec2 screenSize;
};

// Names the shape, screen and match of a failing case, since the same shape appears with several
// screens.
std::ostream& operator<<(std::ostream& out, const LayoutCase& c) {
    return out << c.name << " on " << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

// The part of a case that does not depend on the screen, so one shape can be reused with different
// expected rectangles.
struct Shape {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
};

// Between separate anchors the size delta is added to the anchored span: 1080 - 40 by 1920 - 100
// gives 1040 x 1820. Its centre lies 10 below the canvas's, at 540, 950, so the lower-left corner
// is at 20, 40.
constexpr Shape STRETCHED{"Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -10}, {-40, -100}};
// With both anchors in one point the size delta is the size itself. The pivot sits 20 and 30
// inside the corner, at 1060, 1890, and the rectangle extends 200 x 100 down and to the left of
// it, to 860, 1790.
constexpr Shape TOP_RIGHT{"TopRight", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100}};
constexpr Shape BOTTOM_LEFT{"BottomLeft", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {300, 150}};
constexpr Shape CENTRED{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}};
// The anchored position moves the pivot, here the upper-left corner, to 590, 910, so the rectangle
// hangs below it and starts at y 710.
constexpr Shape CENTRED_TOP_LEFT_PIVOT{
    "CentredTopLeftPivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {50, -50}, {400, 200}};
constexpr Shape TOP_BAR{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 180}};

LayoutCase Make(const Shape& s, glm::ivec2 screen, float match, glm::vec2 min, glm::vec2 size) {
    // The values are matched to the fields of LayoutCase by position. Most are of the same vector
    // type, so swapping two of them would still compile; keep this list in step with the struct.
    return {s.name,      screen, match, s.anchorMin, s.anchorMax, s.pivot, s.anchoredPosition,
            s.sizeDelta, min,    size};
}

// Expected screen rectangles in pixels: the canvas is 1080 x 1920 units on the phone, 1080 x 1440 units
// (x 1.4222) on the tablet matching width, 1440 x 1920 units (x 1.0667) matching height.
const LayoutCase LAYOUT_CASES[] = {
    Make(STRETCHED, {1080, 1920}, 0, {20, 40}, {1040, 1820}),
    Make(TOP_RIGHT, {1080, 1920}, 0, {860, 1790}, {200, 100}),
    Make(BOTTOM_LEFT, {1080, 1920}, 0, {10, 20}, {300, 150}),
    Make(CENTRED, {1080, 1920}, 0, {340, 860}, {400, 200}),
    Make(CENTRED_TOP_LEFT_PIVOT, {1080, 1920}, 0, {590, 710}, {400, 200}),
    Make(TOP_BAR, {1080, 1920}, 0, {0, 1740}, {1080, 180}),
    Make(STRETCHED, {1080, 1920}, 1, {20, 40}, {1040, 1820}),
    Make(TOP_RIGHT, {1080, 1920}, 1, {860, 1790}, {200, 100}),
    Make(CENTRED_TOP_LEFT_PIVOT, {1080, 1920}, 1, {590, 710}, {400, 200}),
    Make(STRETCHED, {1536, 2048}, 0, {28.444f, 56.889f}, {1479.111f, 1905.778f}),
    Make(TOP_RIGHT, {1536, 2048}, 0, {1223.111f, 1863.111f}, {284.444f, 142.222f}),
    Make(BOTTOM_LEFT, {1536, 2048}, 0, {14.222f, 28.444f}, {426.667f, 213.333f}),
    Make(CENTRED, {1536, 2048}, 0, {483.556f, 881.778f}, {568.889f, 284.444f}),
    Make(CENTRED_TOP_LEFT_PIVOT, {1536, 2048}, 0, {839.111f, 668.444f}, {568.889f, 284.444f}),
    Make(TOP_BAR, {1536, 2048}, 0, {0, 1792}, {1536, 256}),
    Make(STRETCHED, {1536, 2048}, 1, {21.333f, 42.667f}, {1493.333f, 1941.333f}),
    Make(TOP_RIGHT, {1536, 2048}, 1, {1301.333f, 1909.333f}, {213.333f, 106.667f}),
    Make(BOTTOM_LEFT, {1536, 2048}, 1, {10.667f, 21.333f}, {320, 160}),
    Make(CENTRED, {1536, 2048}, 1, {554.667f, 917.333f}, {426.667f, 213.333f}),
    Make(CENTRED_TOP_LEFT_PIVOT, {1536, 2048}, 1, {821.333f, 757.333f}, {426.667f, 213.333f}),
    Make(TOP_BAR, {1536, 2048}, 1, {0, 1856}, {1536, 192}),
};

class AnchorLayout : public ::testing::TestWithParam<LayoutCase> {
protected:
    UIWorld ui;
};

TEST_P(AnchorLayout, PlacesTheRectangleOnScreen) {
    const LayoutCase& c = GetParam();
    // Set before the canvas is made, so the case is laid out for its own screen from the start.
    ui.platform.SetScreenSize(c.screen);
    Engine::Canvas& canvas = ui.MakeCanvas("Canvas", 0, c.match);
    Engine::SceneObject& object = ui.GetScene().CreateObject("Element", &canvas.GetTransform());
    auto& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetSizeDelta(c.sizeDelta);
    rect.SetAnchoredPosition(c.anchoredPosition);

    // Taking TopRight on the tablet with match 0: the canvas is 1080 x 1440 units, the rectangle
    // starts at 860, 1310, and times 1.4222 that is 1223.11, 1863.11 in pixels.
    const Engine::Rect onScreen = rect.WorldRect();
    EXPECT_NEAR(onScreen.min.x, c.screenMin.x, EPS);
    EXPECT_NEAR(onScreen.min.y, c.screenMin.y, EPS);
    EXPECT_NEAR(onScreen.size.x, c.screenSize.x, EPS);
    EXPECT_NEAR(onScreen.size.y, c.screenSize.y, EPS);
    // The Transform's origin is the pivot, so world moves and tweens see the same placement.
    const glm::vec3 origin = object.GetTransform().Position();
    EXPECT_NEAR(origin.x, c.screenMin.x + c.pivot.x * c.screenSize.x, EPS);
    EXPECT_NEAR(origin.y, c.screenMin.y + c.pivot.y * c.screenSize.y, EPS);
    // Exact, because reading the placement must not convert it to pixels and back; it stays in
    // canvas units as it was set.
    EXPECT_EQ(rect.AnchoredPosition(), c.anchoredPosition);
}

INSTANTIATE_TEST_SUITE_P(Screens, AnchorLayout, ::testing::ValuesIn(LAYOUT_CASES));

class RectTransformTest : public ::testing::Test {
protected:
    UIWorld ui;
    Engine::Canvas& canvas = ui.MakeCanvas("Canvas");
};

TEST_F(RectTransformTest, NestedElementsLayOutInsideTheirParent) {
    // A centred 600 x 400 panel holding a child inset 10 from every edge but the right, where it keeps 110.
    Engine::SceneObject& panelObject = ui.GetScene().CreateObject("Panel", &canvas.GetTransform());
    auto& panel = Engine::RectTransform::Of(panelObject);
    panel.SetSizeDelta({600, 400});
    Engine::SceneObject& childObject = ui.GetScene().CreateObject("Child", &panelObject.GetTransform());
    auto& child = Engine::RectTransform::Of(childObject);
    child.SetAnchors({0, 0}, {1, 1});
    child.SetPivot({1, 0});
    child.SetSizeDelta({-120, -20});
    child.SetAnchoredPosition({-110, 10});

    // Measured from the child's own pivot. The size is 600 - 120 by 400 - 20, and a pivot at the
    // lower right puts the left edge at -480 and the bottom at 0.
    const Engine::Rect local = child.Rect();
    EXPECT_NEAR(local.min.x, -480, EPS);
    EXPECT_NEAR(local.min.y, 0, EPS);
    EXPECT_NEAR(local.size.x, 480, EPS);
    EXPECT_NEAR(local.size.y, 380, EPS);
    // Measured from the panel's pivot, its centre. The child's pivot is 110 left of the right
    // edge, at 300 - 110 = 190, and 190 - 480 = -290; the bottom is at -200 + 10 = -190.
    const Engine::Rect inParent = child.RectInParent();
    EXPECT_NEAR(inParent.min.x, -290, EPS);
    EXPECT_NEAR(inParent.min.y, -190, EPS);
    // The panel's centre is the screen's, 540, 960, so the same corner is at 540 - 290 = 250 and
    // 960 - 190 = 770.
    const Engine::Rect onScreen = child.WorldRect();
    EXPECT_NEAR(onScreen.min.x, 250, EPS);
    EXPECT_NEAR(onScreen.min.y, 770, EPS);
}

TEST_F(RectTransformTest, ParentScaleAndRotationCarryIntoWorldCorners) {
    Engine::RectTransform& panel = ui.MakeRect("Panel", canvas, {100, 100}, {400, 400});
    panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    Engine::RectTransform& child = ui.MakeRect("Child", panel, {0, 0}, {100, 50});
    const Engine::Rect scaled = child.WorldRect();
    // The panel shrinks towards its pivot, the corner it shares with the child, so the corner
    // stays at 100 while the size halves.
    EXPECT_NEAR(scaled.min.x, 100, EPS);
    EXPECT_NEAR(scaled.size.x, 50, EPS);
    EXPECT_NEAR(scaled.size.y, 25, EPS);

    // Undoes the scale first, so the rotated corner can be worked out from the full 100 x 50.
    panel.GetTransform().SetLocalScale({1, 1, 1});
    panel.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // Corner 2 is the upper right, 100, 50 from the pivot. A quarter turn to the left makes that
    // -50, 100, which added to 100, 100 gives 50, 200.
    const auto corners = child.WorldCorners();
    // Turned a quarter to the left about the panel's pivot (its bottom-left corner at 100, 100).
    EXPECT_NEAR(corners[2].x, 50, EPS);
    EXPECT_NEAR(corners[2].y, 200, EPS);
}

TEST_F(RectTransformTest, CornerElementFollowsAScreenResize) {
    Engine::SceneObject& object = ui.GetScene().CreateObject("Corner", &canvas.GetTransform());
    auto& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({100, 100});
    ui.Tick();
    ui.platform.SetScreenSize({1536, 2048});
    // Queries resolve at once; the Transform follows by the end of the next frame.
    EXPECT_NEAR(rect.WorldRect().Max().x, 1536, EPS);
    // Goes back to the first size and ticks, so the Transform holds the old corner again before
    // the second resize; the query above may already have updated it.
    ui.platform.SetScreenSize({1080, 1920});
    ui.Tick();
    ui.platform.SetScreenSize({1536, 2048});
    ui.Tick();
    EXPECT_NEAR(object.GetTransform().Position().x, 1536, EPS);
    EXPECT_NEAR(object.GetTransform().Position().y, 2048, EPS);
    // A resize moves the element through its anchors; the position relative to them must not
    // absorb the difference.
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, 0));
}

TEST_F(RectTransformTest, DirectTransformMovesBecomeTheAnchoredPosition) {
    Engine::RectTransform& panel = ui.MakeRect("Panel", canvas, {100, 200}, {300, 300});
    Engine::SceneObject& object = ui.GetScene().CreateObject("Coin", &panel.GetTransform());
    auto& coin = Engine::RectTransform::Of(object);
    coin.SetSizeDelta({50, 50});
    // Centre anchors: the reference point is the panel's centre, at 250, 350 on screen.
    object.GetTransform().SetPosition({400, 500, 0});
    // 400, 500 less the reference point 250, 350.
    EXPECT_NEAR(coin.AnchoredPosition().x, 150, EPS);
    EXPECT_NEAR(coin.AnchoredPosition().y, 150, EPS);
    // Writing back a value derived from a direct move must continue from it: 10 more to the right
    // is 410, with no jump to where the coin was before.
    coin.SetAnchoredPosition(coin.AnchoredPosition() + glm::vec2(10, 0));
    EXPECT_NEAR(object.GetTransform().Position().x, 410, EPS);
    // Local position zero puts the pivot on the parent's pivot (its bottom-left corner).
    object.GetTransform().SetLocalPosition({0, 0, 0});
    EXPECT_NEAR(coin.AnchoredPosition().x, -150, EPS);
    EXPECT_NEAR(coin.WorldRect().Center().x, 100, EPS);

    // Depth has no anchor, so z goes straight to the local position while x and y pass through the
    // layout.
    coin.SetAnchoredPosition3D({5, 6, -2});
    EXPECT_EQ(object.GetTransform().LocalPosition().z, -2);
    EXPECT_EQ(coin.AnchoredPosition3D(), glm::vec3(5, 6, -2));
}

TEST_F(RectTransformTest, ReparentingKeepsWorldPlacementOrAnchoredPosition) {
    Engine::RectTransform& left = ui.MakeRect("Left", canvas, {0, 0}, {200, 200});
    Engine::RectTransform& right = ui.MakeRect("Right", canvas, {500, 600}, {200, 200});
    Engine::RectTransform& item = ui.MakeRect("Item", left, {20, 30}, {50, 50});

    // Keeping the world placement means the offset is worked out anew against the other parent: 20
    // - 500 = -480.
    item.GetTransform().SetParent(&right.GetTransform(), true);
    EXPECT_NEAR(item.WorldRect().min.x, 20, EPS);
    EXPECT_NEAR(item.WorldRect().min.y, 30, EPS);
    EXPECT_NEAR(item.AnchoredPosition().x, -480, EPS);

    item.SetAnchoredPosition({20, 30});
    // With false it is the other way round: the offset of 20, 30 is kept and the element moves on
    // screen, from x 520 under the right panel to 20 under the left.
    item.GetTransform().SetParent(&left.GetTransform(), false);
    EXPECT_EQ(item.AnchoredPosition(), glm::vec2(20, 30));
    EXPECT_NEAR(item.WorldRect().min.x, 20, EPS);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndParentEdges) {
    Engine::SceneObject& object = ui.GetScene().CreateObject("Grid", &canvas.GetTransform());
    auto& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors({0, 0}, {1, 1});
    // The anchors span the full height of 1920, so a height of 960 needs a delta of 960 - 1920 =
    // -960. The horizontal delta keeps its default of 100.
    rect.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, 960);
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(100, -960));
    EXPECT_NEAR(rect.Rect().size.y, 960, EPS);

    rect.SetInsetAndSizeFromParentEdge(Engine::RectTransform::Edge::Top, 50, 200);
    // Each call sets one axis, so this one must leave the top inset in place. The upper edge ends
    // at 1920 - 50 = 1870 and the right edge at 1080 - 30 = 1050.
    rect.SetInsetAndSizeFromParentEdge(Engine::RectTransform::Edge::Right, 30, 300);
    const Engine::Rect onScreen = rect.WorldRect();
    EXPECT_NEAR(onScreen.Max().y, 1870, EPS);
    EXPECT_NEAR(onScreen.size.y, 200, EPS);
    EXPECT_NEAR(onScreen.Max().x, 1050, EPS);
    EXPECT_NEAR(onScreen.size.x, 300, EPS);
}

TEST_F(RectTransformTest, WorldSpaceCanvasKeepsItsTransformPlacement) {
    Engine::SceneObject& swimmer = ui.GetScene().CreateObject("Swimmer");
    swimmer.GetTransform().SetPosition({3, 0, 4});
    Engine::SceneObject& ring = ui.GetScene().CreateObject("Ring", &swimmer.GetTransform());
    ring.GetTransform().SetLocalPosition({0, 2, 0});
    // At this scale the 100 x 100 canvas covers one world unit, which keeps UI sizes in familiar
    // numbers while the ring fits the scene.
    ring.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    ring.AddComponent<Engine::Canvas>().SetRenderMode(Engine::Canvas::Mode::WorldSpace);
    auto& rect = Engine::RectTransform::Of(ring);
    rect.SetSizeDelta({100, 100});
    auto& fill = ui.MakeImage("Fill", rect, {0, 0}, {100, 100});
    ui.Tick();

    // The frame's layout may size a world-space canvas but must not write its position, or the
    // ring would leave the swimmer.
    EXPECT_EQ(ring.GetTransform().LocalPosition(), glm::vec3(0, 2, 0));
    const auto corners = Engine::RectTransform::Of(fill.GetSceneObject()).WorldCorners();
    // The ring's centre is at 3, 2, 4 in the world and the fill reaches half a unit from it: 2.5
    // and 1.5 at the lower left, 3.5 at the right, with z still 4.
    EXPECT_NEAR(corners[0].x, 2.5f, 1e-4f);
    EXPECT_NEAR(corners[0].y, 1.5f, 1e-4f);
    EXPECT_NEAR(corners[2].x, 3.5f, 1e-4f);
    EXPECT_NEAR(corners[2].z, 4.0f, 1e-4f);
}

} // namespace
