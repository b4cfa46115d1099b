/*
 * Checks the way from a finger on the sea to the path the boat sails. Pointer events from the
 * headless platform become samples, and the accepted ones move the main trail, whose ribbon
 * records the positions. OnPathDrawn turns those into the path, smoothing both ends of a long
 * stroke, and sets the boat moving. The curve tests call MakeSmoothCurve directly and the path
 * tests fill the ribbon by hand, so the stages are checked apart from one another.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/actors/TrailBehaviour.h"
#include "game/ui/UIGame.h"
#include "tests/support/GameWorld.h"
#include "velora/ui/UIController.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

// The strokes made with the pointer begin here, and Zigzag puts its first point on the same spot.
const glm::vec3 START(0.0f, 0.0f, -7.0f);

// The Bezier curve of the control points at t, from its Bernstein form.
glm::vec3 Bezier(const std::vector<glm::vec3>& control, float t) {
    const int n = static_cast<int>(control.size()) - 1;
    glm::vec3 sum(0.0f);
    for (int k = 0; k <= n; ++k) {
        // The binomial coefficient grows factor by factor without factorials: for n = 4 and k = 2
        // it is 3 / 1 = 3, then 3 * 4 / 2 = 6.
        double binomial = 1.0;
        for (int i = 1; i <= k; ++i)
            binomial = binomial * (n - k + i) / i;
        // Computed in double and narrowed only at the end. A power of 0 to the 0 counts as 1, so t
        // = 0 gives the first control point and t = 1 the last.
        const double weight = binomial * std::pow(t, k) * std::pow(1.0 - t, n - k);
        sum += static_cast<float>(weight) * control[static_cast<size_t>(k)];
    }
    return sum;
}

TEST(SmoothCurve, SamplesTheBezierCurveAtRoundedSmoothnessTimesThePointCount) {
    struct Case {
        float smoothness;
        int factor;
    };
    // Below 1 counts as 1; halves go to the even neighbour.
    const Case cases[] = {{0.5f, 1}, {-3.0f, 1}, {1.0f, 1}, {1.5f, 2}, {2.5f, 2}, {2.6f, 3}, {3.5f, 4}};
    const std::vector<glm::vec3> corner{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {1, 0, 2}, {2, 0, 2}};
    for (const Case& c : cases) {
        const std::vector<glm::vec3> curve = LevelController::MakeSmoothCurve(corner, c.smoothness);
        // The rounded factor multiplies the number of points: 2.6 counts as 3, so the five corner
        // points give 15.
        ASSERT_EQ(curve.size(), corner.size() * static_cast<size_t>(c.factor)) << c.smoothness;
        // Dividing by the last index spreads t evenly from 0 at the first sample to 1 at the last.
        const float last = static_cast<float>(curve.size() - 1);
        for (size_t i = 0; i < curve.size(); ++i)
            EXPECT_LT(glm::distance(curve[i], Bezier(corner, static_cast<float>(i) / last)), 1e-5f)
                << c.smoothness << ", point " << i;
        // The first point has to match exactly, while the last may be off by rounding.
        EXPECT_EQ(curve.front(), corner.front());
        EXPECT_LT(glm::distance(curve.back(), corner.back()), 1e-6f);
    }
}

TEST(SmoothCurve, SmoothnessOutOfRangeStaysBounded) {
    struct Case {
        float smoothness;
        size_t controlCount;
        size_t expected;
    };
    constexpr float INF = std::numeric_limits<float>::infinity();
    constexpr size_t MAX = LevelController::MAX_SMOOTH_CURVE_POINTS;
    // NaN and the infinities count as 1, so five points stay five. A factor too large is cut until
    // the result fits: the integer division MAX / 5 * 5 is the greatest multiple of five points
    // within MAX, and two points with a factor of MAX give MAX, not twice that.
    const Case cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 5, 5},
        {INF, 5, 5},
        {-INF, 5, 5},
        {1e30f, 4, MAX},
        {1e30f, 5, MAX / 5 * 5},
        {static_cast<float>(MAX), 2, MAX},
    };
    for (const Case& c : cases) {
        std::vector<glm::vec3> control;
        for (size_t i = 0; i < c.controlCount; ++i)
            control.emplace_back(static_cast<float>(i % 2), 0.0f, 0.0f);
        const std::vector<glm::vec3> curve = LevelController::MakeSmoothCurve(control, c.smoothness);
        EXPECT_EQ(curve.size(), c.expected) << c.smoothness << " with " << c.controlCount << " points";
        ASSERT_FALSE(curve.empty());
        EXPECT_EQ(curve.front(), control.front());
    }
}

TEST(SmoothCurve, EmptyAndSinglePointInputs) {
    EXPECT_TRUE(LevelController::MakeSmoothCurve({}, 2.0f).empty());
    const std::vector<glm::vec3> one{{1, 2, 3}};
    EXPECT_EQ(LevelController::MakeSmoothCurve(one, 1.0f), one);
    // A single control point leaves nothing to curve, but the count is still multiplied: 1 x 3
    // gives three copies.
    EXPECT_EQ(LevelController::MakeSmoothCurve(one, 3.0f), std::vector<glm::vec3>(3, glm::vec3(1, 2, 3)));
}

// A zigzag stroke of count points recorded by the main trail.
std::vector<glm::vec3> Zigzag(int count) {
    // Even points lie at x = 0 and odd ones at x = 0.4, each 0.5 further in z: point 3 is (0.4, 0,
    // -5.5). The sharp corners make a smoothed point differ from a recorded one.
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(i % 2 == 0 ? 0.0f : 0.4f, 0.0f, -7.0f + 0.5f * static_cast<float>(i));
    return points;
}

TEST(PathDrawn, StrokesOfMoreThanTwelvePointsGetBothEndsSmoothed) {
    struct Case {
        int recorded;
        // The extra point counts toward the limit: 12 recorded stay as they are, but 12 and the
        // extra one make 13 and are smoothed.
        bool additional;
        bool smoothed;
    };
    const Case cases[] = {
        {12, false, false}, {13, false, true}, {12, true, true}, {30, false, true}, {3, false, false}};
    const glm::vec3 extra(3.0f, 0.0f, 3.0f);
    for (const Case& c : cases) {
        GameWorld world;
        world.Play(0);
        TrailBehaviour& trail = *world.Controller().MainTrail();
        Engine::TrailRenderer& ribbon = *trail.TrailRenderer();
        // Leaves the ribbon with the zigzag alone, so its positions can be compared one by one.
        ribbon.Clear();
        std::vector<glm::vec3> points = Zigzag(c.recorded);
        ribbon.AddPositions(points);
        world.Controller().OnPathDrawn(c.additional, extra);
        if (c.additional)
            points.push_back(extra);

        ASSERT_NE(trail.PathPointsList(), nullptr);
        const std::vector<glm::vec3>& path = *trail.PathPointsList();
        ASSERT_EQ(path.size(), points.size()) << c.recorded;
        const size_t n = points.size();
        if (!c.smoothed) {
            EXPECT_EQ(path, points) << c.recorded;
            // The boat took the path and dropped the ribbon's first position; nothing else changed.
            EXPECT_EQ(ribbon.Positions(), std::vector<glm::vec3>(points.begin() + 1, points.end()))
                << c.recorded;
            continue;
        }
        // Each end is a curve of its own five points with as many samples, t = 0, 0.25, 0.5, 0.75
        // and 1. Of 13 points, 0 to 4 and 8 to 12 are smoothed, and 5 to 7 stay as recorded.
        const std::vector<glm::vec3> head(points.begin(), points.begin() + 5);
        const std::vector<glm::vec3> tail(points.end() - 5, points.end());
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_LT(glm::distance(path[i], Bezier(head, static_cast<float>(i) / 4.0f)), 1e-5f)
                << c.recorded;
            EXPECT_LT(glm::distance(path[n - 5 + i], Bezier(tail, static_cast<float>(i) / 4.0f)), 1e-5f)
                << c.recorded;
        }
        for (size_t i = 5; i < n - 5; ++i)
            EXPECT_EQ(path[i], points[i]) << c.recorded << ", point " << i;
        // Less the first position the boat dropped, the ribbon's last four positions took the path's points
        // one place before their own.
        const size_t count = ribbon.PositionCount();
        // The extra point joins the path but not the ribbon: 12 recorded and one extra make a path
        // of 13 and leave a ribbon of 11.
        ASSERT_EQ(count, static_cast<size_t>(c.recorded) - 1) << c.recorded;
        // With 13 recorded the ribbon keeps 12 positions, and its indices 11, 10, 9 and 8 hold the
        // path's points 11, 10, 9 and 8.
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(ribbon.GetPosition(count - 1 - k), path[n - 2 - k]) << c.recorded << ", k " << k;
        EXPECT_TRUE(world.Boat().IsMovementActive());
    }
}

TEST(PathDrawing, SamplesCloseToTheLastOneDoNotMoveTheTrailButTheFirstStillClearsIt) {
    GameWorld world;
    world.Play(0);
    TrailBehaviour& trail = *world.Controller().MainTrail();
    // Positions of an earlier stroke, for the first sample of the new one to clear.
    trail.TrailRenderer()->AddPositions(Zigzag(5));
    // The whole stroke is 0.25 long, so every sample after the first is too close to count and the
    // ribbon ends with START alone.
    world.Stroke({START, START + glm::vec3(0.0f, 0.0f, 0.25f)}, 0.05f);
    EXPECT_LT(glm::distance(trail.GetTransform().Position(), START), 1e-3f);
    ASSERT_EQ(trail.TrailRenderer()->PositionCount(), 1u);
    EXPECT_LT(glm::distance(trail.TrailRenderer()->GetPosition(0), START), 1e-3f);
    EXPECT_LT(glm::distance(world.Controller().SecondTrail()->GetTransform().Position(), START), 1e-3f);
    // A single recorded position is no path, so lifting the finger does not set the boat off.
    EXPECT_FALSE(world.Boat().IsMovementActive());
}

TEST(PathDrawing, EachAcceptedSampleDrawsTheAnchorHalfWayToTheFinger) {
    GameWorld world;
    world.Play(0);
    TrailBehaviour& trail = *world.Controller().MainTrail();
    world.platform.PointerDown(world.Screen(START), 0, true);
    world.Frames(1);
    const glm::vec3 finger(0.0f, 0.0f, -5.0f);
    world.platform.PointerMove(world.Screen(finger), 0, true);
    world.Frames(1);
    // From z = -7 with the finger at -5 the trail goes to -6.
    EXPECT_LT(glm::distance(trail.GetTransform().Position(), (START + finger) * 0.5f), 1e-3f);
    // The finger rests, so no new sample is accepted and the trail must not creep on toward it.
    world.Frames(3);
    EXPECT_LT(glm::distance(trail.GetTransform().Position(), (START + finger) * 0.5f), 1e-3f);
}

TEST(PathDrawing, DraggingOverATouchColliderThatIsNotGroundDrawsAtSeaLevelWithoutFading) {
    GameWorld world;
    world.Play(0);
    // A raised deck on the touch layer around the start, its top at y = 1.
    Engine::SceneObject& deck = world.runtime.Scenes().ActiveScene().CreateObject("Deck");
    deck.SetLayer(4);
    auto& box = deck.AddComponent<Engine::BoxCollider>();
    // Center and size make the deck reach from x = -2 to 2, y = 0 to 1 and z = -8 to -3, so the
    // stroke from z = -7 to -4.5 lies within its outline.
    box.SetCenter({0.0f, 0.5f, -5.5f});
    box.SetSize({4.0f, 1.0f, 5.0f});

    world.Stroke({START, GameWorld::Sea(0, -4.5f)});
    const TrailBehaviour& trail = *world.Controller().MainTrail();
    // Makes sure something was drawn, since the loop over the positions would pass on an empty
    // ribbon.
    ASSERT_GE(trail.TrailRenderer()->PositionCount(), 3u);
    for (const glm::vec3& p : trail.TrailRenderer()->Positions())
        EXPECT_FLOAT_EQ(p.y, 0.0f);
    // Twenty frames are enough for a fade to show, as the drag over open sea in the next test
    // proves.
    world.Frames(20);
    EXPECT_FALSE(UIController::GetPage<UIGame>()->AreButtonsFaded());
}

TEST(PathDrawing, ButtonsFadeWhileDrawingOnTheSeaAndComeBackWhenTheFingerLifts) {
    GameWorld world;
    world.Play(0);
    UIGame& game = *UIController::GetPage<UIGame>();
    world.platform.PointerDown(world.Screen(START), 0, true);
    // Twenty steps of 0.4 take the finger from z = -7 to 1, one step a frame, so the trail keeps
    // moving while the buttons fade.
    for (int i = 1; i <= 20; ++i) {
        world.platform.PointerMove(world.Screen(START + glm::vec3(0.0f, 0.0f, 0.4f * static_cast<float>(i))),
                                   0, true);
        world.Frames(1);
    }
    // The buttons stay faintly visible: the fade stops at 0.3 and does not go down to 0.
    EXPECT_NEAR(game.undoButtonGroup->Alpha(), 0.3f, 1e-4f);
    EXPECT_NEAR(game.skipButtonGroup->Alpha(), 0.3f, 1e-4f);
    world.platform.PointerUp(world.Screen(START + glm::vec3(0.0f, 0.0f, 8.0f)), 0, true);
    world.Seconds(0.3f);
    EXPECT_FLOAT_EQ(game.undoButtonGroup->Alpha(), 1.0f);
    EXPECT_FALSE(game.AreButtonsFaded());
}

TEST(PathDrawing, DrawingVibratesAtMostEveryTwentyMillisecondsAndOnlyWhileTheTrailMoves) {
    GameWorld world;
    world.Play(0);
    world.platform.PointerDown(world.Screen(START), 0, true);
    world.Frames(1);
    const int movingFrames = 30;
    for (int i = 1; i <= movingFrames; ++i) {
        world.platform.PointerMove(world.Screen(START + glm::vec3(0.0f, 0.0f, 0.35f * static_cast<float>(i))),
                                   0, true);
        world.Frames(1);
    }
    const uint64_t pulses = world.platform.VibrationCount();
    for (int64_t pulse : world.platform.Vibrations())
        EXPECT_EQ(pulse, 2);
    // At least 14 pulses for the 30 moving frames, so a trail that moves but hardly vibrates fails
    // too.
    EXPECT_GE(pulses, static_cast<uint64_t>(movingFrames / 2 - 1));
    // The frame of the press counts as well, 31 in all. With frames of 1/60 second they would last
    // about 0.517 seconds, which holds 25 whole gaps of 20 ms and so at most 26 pulses.
    EXPECT_LE(pulses,
              static_cast<uint64_t>(static_cast<float>(movingFrames + 1) * GameWorld::FRAME / 0.02f) + 1);
    // A finger held still moves nothing and buzzes nothing.
    world.Frames(30);
    EXPECT_EQ(world.platform.VibrationCount(), pulses);
}

} // namespace
} // namespace Velora::Tidewatch
