/*
 * Checks the routes that MovingObstacleBehaviour builds from a MovingObstacleSave and how a
 * spawned obstacle travels them. The ObstacleRoutes tests call the static generator directly and
 * compare point lists, while the ObstacleMovement tests run a GameWorld in fixed ticks and watch
 * position, next point index and wake. Spawn loads a level holding one obstacle, which then rests
 * until StarMovement is called. Some loops wait for particular point indices, so a changed spacing
 * or route length changes what they must wait for.
 */
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Log.h"
#include "game/actors/MovingObstacleBehaviour.h"
#include "game/actors/MovingObstaclePathRenderer.h"
#include "tests/support/GameWorld.h"
#include "velora/pool/PoolManager.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

// The speed of 10 is the same in both builders and the timing checks count on it: three tenths of
// it is 3 units per second, or 0.06 per tick.
MovingObstacleSave Linear(glm::vec3 start, glm::vec3 finish, bool looped = true, bool inverse = false) {
    MovingObstacleSave save;
    save.type = MovingObstacleType::Linear;
    save.linearMovementStartPosition = start;
    save.linearMovementFinishPosition = finish;
    save.loopedMovement = looped;
    save.inverseDirection = inverse;
    save.movementSpeed = 10.0f;
    return save;
}

MovingObstacleSave Circle(glm::vec3 center, float radius, bool inverse = false) {
    MovingObstacleSave save;
    save.type = MovingObstacleType::Circle;
    save.circlarMovementCenter = center;
    save.circlarMovementRadius = radius;
    save.inverseDirection = inverse;
    save.movementSpeed = 10.0f;
    return save;
}

// The list goes in with a stray point at (7, 7, 7), so the expected lists also prove that
// GeneratePointsList replaces what it is handed instead of appending to it.
std::vector<glm::vec3> Route(const MovingObstacleSave& save, float offset) {
    std::vector<glm::vec3> points{{7, 7, 7}};
    MovingObstacleBehaviour::GeneratePointsList(save, offset, points);
    return points;
}

void ExpectPoints(const std::vector<glm::vec3>& actual, const std::vector<glm::vec3>& expected,
                  const char* name) {
    // A size mismatch leaves this function at once, which keeps the loop from reading past the
    // shorter list. The calling test still goes on with its next case.
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_LT(glm::distance(actual[i], expected[i]), 1e-4f) << name << ", point " << i;
}

TEST(ObstacleRoutes, LinearRoutesStepOutAndTurnBackShortOfAnOvershotFinish) {
    struct Case {
        const char* name;
        MovingObstacleSave save;
        float offset;
        std::vector<glm::vec3> expected;
    };
    const glm::vec3 s(0.0f);
    const glm::vec3 f(0.0f, 0.0f, 10.0f);
    // Spacing 3 over 10 units gives 0, 3, 6 and 9; the next step would be 12, past the finish, so
    // the list closes with the start point. Spacing 2.5 lands on 10 exactly and keeps the finish.
    // An inverse route is the same list backwards, so the overshot one goes from the start
    // straight to 9. The diagonal is 5 long, so a step of 2 moves 1.2 in x and 1.6 in z.
    const Case cases[] = {
        {"overshooting", Linear(s, f), 3.0f, {{0, 0, 0}, {0, 0, 3}, {0, 0, 6}, {0, 0, 9}, {0, 0, 0}}},
        {"exact", Linear(s, f), 2.5f, {{0, 0, 0}, {0, 0, 2.5f}, {0, 0, 5}, {0, 0, 7.5f}, {0, 0, 10}}},
        {"overshooting, inverse",
         Linear(s, f, true, true),
         3.0f,
         {{0, 0, 0}, {0, 0, 9}, {0, 0, 6}, {0, 0, 3}, {0, 0, 0}}},
        {"exact, inverse",
         Linear(s, f, true, true),
         2.5f,
         {{0, 0, 10}, {0, 0, 7.5f}, {0, 0, 5}, {0, 0, 2.5f}, {0, 0, 0}}},
        {"diagonal",
         Linear({1, 0, 1}, {4, 0, 5}),
         2.0f,
         {{1, 0, 1}, {2.2f, 0, 2.6f}, {3.4f, 0, 4.2f}, {1, 0, 1}}},
        {"one step past a short route", Linear({1, 0, 0}, {1.3f, 0, 0}), 0.5f, {{1, 0, 0}, {1, 0, 0}}},
    };
    for (const Case& c : cases)
        ExpectPoints(Route(c.save, c.offset), c.expected, c.name);
}

TEST(ObstacleRoutes, CircularRoutesStepTheArcClockwiseFromTheEast) {
    struct Case {
        float radius;
        float offset;
        bool inverse;
        size_t count;
    };
    // A count is the number of whole steps that fit the circumference, plus the starting point.
    // Radius 2 gives 12.57 / 0.5 = 25.1, so 26 points; radius 1.2 gives 7.54 / 0.5 = 15.1, so 16.
    const Case cases[] = {
        {2.0f, 0.5f, false, 26}, {2.0f, 0.5f, true, 26}, {1.0f, 0.5f, false, 13}, {1.2f, 0.5f, false, 16}};
    const glm::vec3 center(1.0f, 0.5f, -2.0f);
    for (const Case& c : cases) {
        const std::vector<glm::vec3> points = Route(Circle(center, c.radius, c.inverse), c.offset);
        ASSERT_EQ(points.size(), c.count) << "radius " << c.radius;
        // Arc length over radius is the angle in radians: 0.5 / 2 makes 0.25 per point.
        const float step = c.offset / c.radius;
        for (size_t k = 0; k < points.size(); ++k) {
            // An inverse circle holds the same points in reverse order, so of 26 points k = 0 is
            // looked up at index 25.
            const size_t i = c.inverse ? points.size() - 1 - k : k;
            // The minus sign carries the route from positive x towards negative z.
            const float angle = -static_cast<float>(k) * step;
            const glm::vec3 expected =
                center + glm::vec3(c.radius * std::cos(angle), 0.0f, c.radius * std::sin(angle));
            EXPECT_LT(glm::distance(points[i], expected), 1e-4f) << "radius " << c.radius << ", point " << k;
        }
    }
}

// GoogleTest builds a new fixture for each test, so each one starts with its own world.
class ObstacleMovement : public ::testing::Test {
protected:
    MovingObstacleBehaviour& Spawn(const MovingObstacleSave& save, float offset = 0.5f) {
        world.PlayLevel(GameWorld::MakeLevel({}, {}, {save}));
        MovingObstacleBehaviour& obstacle = *world.Controller().MovingObstacles()[0];
        // PlayLevel has already built the route with the obstacle's own spacing. Another spacing
        // takes effect only if Init runs again after the field is set, as the points are generated
        // there.
        if (offset != obstacle.pathPointsOffset) {
            obstacle.pathPointsOffset = offset;
            obstacle.Init(save);
        }
        return obstacle;
    }
    // The step counts below assume this tick: 50 steps make one second.
    void Step() { world.runtime.Tick(0.02f); }

    GameWorld world;
};

TEST_F(ObstacleMovement, RestsAtTheRouteStartFacingPointOneWithItsRouteDrawn) {
    MovingObstacleBehaviour& obstacle = Spawn(Linear({-5, 0, 0}, {-1.5f, 0, 0}));
    EXPECT_TRUE(obstacle.IsOnTheStartPoint());
    EXPECT_FALSE(obstacle.IsMovementActive());
    EXPECT_LT(glm::distance(obstacle.GetTransform().Position(), glm::vec3(-5, 0, 0)), 1e-5f);
    EXPECT_GT(obstacle.GetTransform().Forward().x, 0.999f);
    // A straight route's line is its whole segment, whatever the route's last step.
    int lines = 0;
    for (const auto& entry : PoolManager::GetPoolByName("MovingObstaclePathRenderer")->PooledObjects()) {
        // The pool also keeps renderers that are not in use; only active ones count as drawn, and
        // exactly one is expected for the single obstacle.
        if (!entry->ActiveSelf())
            continue;
        lines++;
        const auto& points = entry->GetComponent<MovingObstaclePathRenderer>()->lineRenderer->Positions();
        ExpectPoints(points, {{-5, 0, 0}, {-1.5f, 0, 0}}, "route line");
    }
    EXPECT_EQ(lines, 1);
}

// The model shows the bow along the route from the first frame, before the run starts and before the
// movement turns it.
TEST_F(ObstacleMovement, TheModelFacesAlongItsRouteFromTheFirstFrame) {
    struct Case {
        const char* name;
        MovingObstacleSave save;
        glm::vec3 heading;
    };
    // The circle's heading is the chord from point 0 to point 1, not the tangent. The points are
    // 0.25 rad apart, so the chord leans in by half of that: sin 0.125 = 0.1247 towards the
    // centre.
    const Case cases[] = {
        {"east", Linear({-5, 0, 0}, {-1.5f, 0, 0}), {1, 0, 0}},
        {"south", Linear({2, 0, 4}, {2, 0, -4}), {0, 0, -1}},
        // Reversed, an overshot route's first leg runs straight out to its last step.
        {"inverse north-west", Linear({3, 0, -3}, {-3, 0, 3}, true, true), {-0.7071f, 0, 0.7071f}},
        // A circle starts east of its centre and heads south first, a little inwards.
        {"circle", Circle({0, 0, 0}, 2.0f), {-0.1247f, 0, -0.9922f}},
    };
    for (const Case& c : cases) {
        MovingObstacleBehaviour& obstacle = Spawn(c.save);
        ASSERT_TRUE(obstacle.graphicsOriginTransform.Get() != nullptr) << c.name;
        const glm::vec3 forward = obstacle.graphicsOriginTransform->GetTransform().Forward();
        // For unit vectors 0.999 allows about 2.5 degrees. That is tight enough to tell the
        // circle's chord from its tangent, which would score only 0.992.
        EXPECT_GT(glm::dot(forward, c.heading), 0.999f)
            << c.name << ": " << forward.x << " " << forward.y << " " << forward.z;
    }
}

TEST_F(ObstacleMovement, ALoopedStraightRouteTurnsBackJumpsToItsStartAndHidesTheWakeForAMoment) {
    MovingObstacleBehaviour& obstacle = Spawn(Linear({0, 0, 0}, {0, 0, 10}), 3.0f);
    obstacle.StarMovement();
    EXPECT_TRUE(obstacle.particleRef->ActiveSelf());
    float farthest = 0.0f;
    int lapStep = -1;
    // The cap of 2000 ticks, or 40 s, ends the loop if no lap is ever completed; the assertion on
    // lapStep then fails instead of the test hanging.
    for (int step = 0; step < 2000 && lapStep < 0; ++step) {
        const int before = obstacle.NextPointIndex();
        Step();
        farthest = std::max(farthest, obstacle.GetTransform().Position().z);
        // The route is 0, 3, 6, 9, 0, so index 4 is the closing start point. After the jump the
        // obstacle already stands on point 0 and heads for point 1, so the index goes from 4 to 1
        // without showing 0.
        if (before == 4 && obstacle.NextPointIndex() == 1)
            lapStep = step;
    }
    ASSERT_GE(lapStep, 0);
    // The turn happens around 9, the last full step. A farthest point near 10 would mean the
    // obstacle had sailed on to the finish.
    EXPECT_GT(farthest, 8.5f);
    EXPECT_LT(farthest, 9.2f);
    EXPECT_FALSE(obstacle.particleRef->ActiveSelf());
    // Back at the start, heading out again.
    EXPECT_LT(obstacle.GetTransform().Position().z, 0.3f);
    // 0.2 s counted from the frame of the jump.
    for (int i = 0; i < 7; ++i)
        Step();
    // Seven ticks are 0.14 s, still within the pause; the next four make 0.22 s, just past it.
    EXPECT_FALSE(obstacle.particleRef->ActiveSelf());
    for (int i = 0; i < 4; ++i)
        Step();
    EXPECT_TRUE(obstacle.particleRef->ActiveSelf());
    EXPECT_TRUE(obstacle.IsMovementActive());
}

TEST_F(ObstacleMovement, AnExactStraightRouteJumpsFromItsFinishToItsStart) {
    MovingObstacleBehaviour& obstacle = Spawn(Linear({0, 0, 0}, {0, 0, 10}), 2.5f);
    obstacle.StarMovement();
    float previous = 0.0f;
    bool jumped = false;
    for (int step = 0; step < 2000 && !jumped; ++step) {
        Step();
        const float z = obstacle.GetTransform().Position().z;
        // This route ends on the finish at 10 instead of leading back, so a lap shows as one tick
        // that goes from above 9.5 to below 0.5. An ordinary tick covers about 0.06 and cannot
        // meet both conditions.
        jumped = previous > 9.5f && z < 0.5f;
        previous = z;
    }
    EXPECT_TRUE(jumped);
    EXPECT_FALSE(obstacle.particleRef->ActiveSelf());
    EXPECT_EQ(obstacle.NextPointIndex(), 1);
}

TEST_F(ObstacleMovement, AnUnloopedRouteStopsForGoodNearItsLastPointUntilReset) {
    MovingObstacleBehaviour& obstacle = Spawn(Linear({0, 0, 0}, {0, 0, 5}, false));
    obstacle.StarMovement();
    // Five units at 3 per second take under 2 s, and 600 ticks are 12 s, so the obstacle has to
    // stay stopped for a long time after arriving.
    for (int step = 0; step < 600; ++step)
        Step();
    EXPECT_FALSE(obstacle.IsMovementActive());
    EXPECT_FALSE(obstacle.IsOnTheStartPoint());
    EXPECT_LT(glm::distance(obstacle.GetTransform().Position(), glm::vec3(0, 0, 5)), 0.25f);

    obstacle.ResetPosition();
    EXPECT_TRUE(obstacle.IsOnTheStartPoint());
    EXPECT_FALSE(obstacle.particleRef->ActiveSelf());
    EXPECT_LT(glm::distance(obstacle.GetTransform().Position(), glm::vec3(0.0f)), 1e-5f);
    // The graphics origin has a transform of its own, so it is checked separately from the
    // obstacle's position.
    EXPECT_LT(glm::distance(obstacle.graphicsOriginTransform->GetTransform().Position(), glm::vec3(0.0f)),
              1e-5f);
}

TEST_F(ObstacleMovement, ACircleRouteHeadsBackToItsFirstPointAfterItsLast) {
    MovingObstacleBehaviour& obstacle = Spawn(Circle({0, 0, 0}, 2.0f));
    // The loop below waits for index 25, which is the last one only if the route has 26 points.
    ASSERT_EQ(obstacle.PointsList().size(), 26u);
    obstacle.StarMovement();
    bool wrapped = false;
    for (int step = 0; step < 3000 && !wrapped; ++step) {
        const int before = obstacle.NextPointIndex();
        Step();
        // A circle goes from 25 to 0, not to 1, because it sails on without a jump. Point 25 lies
        // at 6.25 rad, just short of the full 6.28, so point 0 is a short leg ahead.
        wrapped = before == 25 && obstacle.NextPointIndex() == 0;
    }
    EXPECT_TRUE(wrapped);
    for (int step = 0; step < 100; ++step)
        Step();
    EXPECT_TRUE(obstacle.IsMovementActive());
    // Another 100 ticks cover about 6 units, or 12 points, which is less than half of the 12.57
    // circumference. The index has therefore left 0 and not come round to it again.
    EXPECT_GT(obstacle.NextPointIndex(), 0);
    EXPECT_NEAR(glm::length(obstacle.GetTransform().Position()), 2.0f, 0.2f);
}

TEST_F(ObstacleMovement, SailsAtThreeTenthsOfItsSpeed) {
    MovingObstacleBehaviour& obstacle = Spawn(Linear({0, 0, 0}, {0, 0, 10}));
    obstacle.StarMovement();
    for (int step = 0; step < 50; ++step)
        Step();
    // Fifty ticks are one second, so the distance is 3. The tolerance is smaller than one tick's
    // 0.06, so a single tick lost or added would fail.
    EXPECT_NEAR(obstacle.GetTransform().Position().z, 0.3f * 10.0f * 1.0f, 0.01f);
}

TEST_F(ObstacleMovement, ATouchStopsItAtOnce) {
    MovingObstacleBehaviour& obstacle = Spawn(Circle({0, 0, 0}, 1.0f));
    obstacle.StarMovement();
    for (int step = 0; step < 10; ++step)
        Step();
    obstacle.Interact();
    const glm::vec3 where = obstacle.GetTransform().Position();
    for (int step = 0; step < 10; ++step)
        Step();
    EXPECT_FALSE(obstacle.IsMovementActive());
    // The comparison is exact on purpose: after a touch not even a small drift is accepted.
    EXPECT_EQ(obstacle.GetTransform().Position(), where);
}

TEST_F(ObstacleMovement, ARouteTheGeneratorsCouldNeverFinishIsRefused) {
    struct Case {
        const char* name;
        MovingObstacleSave route;
        float spacing;
        const char* message;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"zero spacing", Circle({0, 0, 0}, 1.0f), 0.0f, "must be above 0"},
        {"negative spacing", Linear({0, 0, 0}, {0, 0, 10}), -1.0f, "must be above 0"},
        {"NaN spacing", Circle({0, 0, 0}, 1.0f), nan, "must be above 0"},
        {"negative radius", Circle({0, 0, 0}, -2.0f), 0.5f, "circle radius"},
        {"huge circle", Circle({0, 0, 0}, 1e8f), 0.5f, "too large"},
        {"huge line", Linear({0, 0, 0}, {0, 0, 1e9f}), 0.5f, "too long"},
    };
    for (const Case& c : cases) {
        Engine::LogCapture log;
        // The obstacle first gets a valid route. The empty list expected below thus shows that a
        // refused Init also drops the points of the route before it.
        MovingObstacleBehaviour& obstacle = Spawn(Linear({0, 0, 0}, {0, 0, 10}), 0.5f);
        obstacle.pathPointsOffset = c.spacing;
        obstacle.Init(c.route);
        // Back to the template's spacing for the next case, which takes the same pooled obstacle.
        obstacle.pathPointsOffset = 0.5f;
        EXPECT_EQ(log.Count(c.message, Engine::LogLevel::Error), 1u) << c.name;
        EXPECT_TRUE(obstacle.PointsList().empty()) << c.name;
        // Starting with an empty route has to leave the obstacle at rest, and the tick shows that
        // updating it without points is harmless too.
        obstacle.StarMovement();
        Step();
        EXPECT_FALSE(obstacle.IsMovementActive()) << c.name;
    }
}

TEST_F(ObstacleMovement, AnObstacleSailingWhenTheLevelLoadsAgainRestsOnItsStart) {
    MovingObstacleBehaviour& obstacle = Spawn(Circle({0, 0, 0}, 2.0f));
    obstacle.StarMovement();
    for (int step = 0; step < 20; ++step)
        Step();
    ASSERT_TRUE(obstacle.IsMovementActive());
    obstacle.Init(Circle({0, 0, 0}, 2.0f));
    // Read directly after Init and before any tick, so movement left over from the earlier run
    // would show up as a difference below.
    const glm::vec3 start = obstacle.GetTransform().Position();
    for (int step = 0; step < 20; ++step)
        Step();
    EXPECT_FALSE(obstacle.IsMovementActive());
    EXPECT_EQ(obstacle.NextPointIndex(), 0);
    EXPECT_EQ(obstacle.GetTransform().Position(), start);
}

} // namespace
} // namespace Velora::Tidewatch
