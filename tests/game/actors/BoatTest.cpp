/*
 * Sails the boat along recorded paths one physics step at a time and checks how far it moves, when
 * it counts a point as reached, how the drawn trail shrinks, and what brings it to rest: the
 * path's end, an obstacle, a reset or a new level. Sail hands a path to the main trail and starts
 * the simulation, and Step then advances it. The boat has two parts to keep in agreement, its own
 * transform as the reference point and a separate graphics body that follows it.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/TrailRenderer.h"
#include "game/actors/BoatBehaviour.h"
#include "game/actors/CharacterBehaviour.h"
#include "game/actors/StartPointBehaviour.h"
#include "game/actors/TrailBehaviour.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

class Boat : public ::testing::Test {
protected:
    // One swimmer and no coins. The swimmer is away from the straight paths along x = 0, so it is
    // still waiting when such a path ends.
    Boat() { world.PlayLevel(GameWorld::MakeLevel({{GameWorld::Sea(5, 5), 1.0f}}, {})); }

    // Starts the simulation on a path recorded by the main trail, its anchor where a stroke would end.
    BoatBehaviour& Sail(std::vector<glm::vec3> points) {
        TrailBehaviour& trail = *world.Controller().MainTrail();
        trail.GetTransform().SetPosition(points.back());
        // The ribbon is emptied after its anchor has moved and before the points go in, so that
        // its position count comes from the path alone.
        trail.TrailRenderer()->Clear();
        trail.TrailRenderer()->AddPositions(points);
        // The move empties points, so back() and AddPositions have to come before it. The path
        // must also be in place before the simulation starts.
        trail.SetPathPointsList(std::make_shared<const std::vector<glm::vec3>>(std::move(points)));
        world.Controller().StartSimulation();
        return world.Boat();
    }
    // One frame of exactly one physics step.
    void Step() { world.runtime.Tick(0.02f); }
    size_t TrailPositions() { return world.Controller().MainTrail()->TrailRenderer()->PositionCount(); }

    GameWorld world;
};

// A whole step is 0.2 units and the boat covers three tenths of it, 0.06 per 0.02 s, which makes 3
// units per second.
TEST_F(Boat, AdvancesThreeTenthsOfAStepAlongItsHeading) {
    BoatBehaviour& boat = Sail({{0, 0, -7}, {0, 0, -4}, {0, 0, 0}});
    EXPECT_TRUE(boat.IsMovementActive());
    EXPECT_FALSE(boat.IsOnTheStartPoint());
    EXPECT_FALSE(boat.graphicsRB->IsKinematic());
    EXPECT_TRUE(boat.particleRef->ActiveSelf());
    Step();
    EXPECT_NEAR(boat.GetTransform().Position().z, -7.0f + 0.06f, 1e-5f);
    Step();
    EXPECT_NEAR(boat.GetTransform().Position().z, -7.0f + 0.12f, 1e-5f);
    // The graphics body follows the reference point through the physics step.
    EXPECT_NEAR(boat.graphicsRB->Position().z, boat.GetTransform().Position().z, 0.01f);
}

// The distance is judged from where the step began: from 0.21 away the move of 0.06 leaves only
// 0.15, yet the point does not count as reached in that step. The next index starts at 1, because
// the boat already stands on point 0.
TEST_F(Boat, APointWithinOneWholeStepCountsAsReached) {
    struct Case {
        float distance;
        bool reached;
    };
    const Case cases[] = {{0.19f, true}, {0.199f, true}, {0.21f, false}, {0.5f, false}};
    for (const Case& c : cases) {
        // Ends the previous case's run, so that each Sail starts again from the first point.
        world.Controller().StopSimulation(true);
        BoatBehaviour& boat = Sail({{0, 0, -7}, {0, 0, -7.0f + c.distance}, {0, 0, -1}});
        Step();
        EXPECT_EQ(boat.NextPointIndex(), c.reached ? 2 : 1) << c.distance;
    }
}

TEST_F(Boat, EveryPointReachedShortensTheDrawnTrailByOne) {
    BoatBehaviour& boat = Sail({{0, 0, -7}, {0, 0, -6}, {0, 0, -5}, {0, 0, -4}});
    // The drawn count is the four points less the next index: 3 at index 1, 2 at index 2, 1 at
    // index 3, and at index 4 the 0 is raised to 1.
    EXPECT_EQ(TrailPositions(), 3u);
    int lastIndex = boat.NextPointIndex();
    // The limit keeps a boat that never stops from hanging the test. The path of 3 units needs
    // about 50 steps of 0.06.
    for (int i = 0; i < 200 && boat.IsMovementActive(); ++i) {
        Step();
        if (boat.NextPointIndex() != lastIndex) {
            lastIndex = boat.NextPointIndex();
            // A ribbon left empty records its anchor again at the end of the frame.
            EXPECT_EQ(TrailPositions(), std::max<size_t>(static_cast<size_t>(4 - lastIndex), 1));
        }
    }
    EXPECT_EQ(lastIndex, 4);
}

TEST_F(Boat, ThePathsEndWithASwimmerWaitingStopsTheBoatWithoutAnOutcome) {
    BoatBehaviour& boat = Sail({{0, 0, -7}, {0, 0, -6}, {0, 0, -5}});
    ASSERT_TRUE(world.Controller().Characters()[0]->IsActive());
    // 120 steps would carry the boat 7.2 units, far beyond the 2 units of this path, so it has
    // surely come to its end.
    for (int i = 0; i < 120; ++i)
        Step();
    EXPECT_FALSE(boat.IsMovementActive());
    EXPECT_TRUE(boat.graphicsRB->IsKinematic());
    EXPECT_TRUE(world.Controller().IsInputActive());
    // The last point counts as reached from up to 0.2 away, so the boat may stop that much short
    // of it.
    EXPECT_NEAR(boat.GetTransform().Position().z, -5.0f, 0.25f);
}

TEST_F(Boat, AnObstacleTouchedAtRestDoesNothing) {
    BoatBehaviour& boat = world.Boat();
    auto* animator = boat.graphicsAnimator.Get();
    boat.OnCollisionWithObstacle();
    world.Frames(2);
    EXPECT_TRUE(world.platform.Vibrations().empty());
    EXPECT_TRUE(world.Controller().IsInputActive());
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName(Engine::Animator::StringToHash("Idle")));
}

TEST_F(Boat, AnObstacleTouchedWhileSailingStopsAndSinksTheBoat) {
    BoatBehaviour& boat = Sail({{0, 0, -7}, {0, 0, -4}, {0, 0, 0}});
    for (int i = 0; i < 5; ++i)
        Step();
    boat.OnCollisionWithObstacle();
    EXPECT_FALSE(boat.IsMovementActive());
    EXPECT_EQ(world.platform.Vibrations(), std::vector<int64_t>{15});
    EXPECT_FALSE(world.Controller().IsInputActive());
    // The animator needs a frame to enter the new state before it can be read.
    world.Frames(1);
    EXPECT_TRUE(
        boat.graphicsAnimator->GetCurrentStateInfo().IsName(Engine::Animator::StringToHash("Sinking")));
}

TEST_F(Boat, ResetPutsItBackOnTheStartPointWithTheStartPointsRotation) {
    StartPointBehaviour& start = *world.Controller().StartPoint();
    const glm::quat turned = Engine::Math::Euler(0.0f, 30.0f, 0.0f);
    start.GetTransform().SetRotation(turned);
    BoatBehaviour& boat = Sail({{0, 0, -7}, {0, 0, -4}, {2, 0, 0}});
    // Sixty steps cover 3.6 units, which takes the boat past the bend at z = -4, so the reset has
    // both a position and a heading to undo.
    for (int i = 0; i < 60; ++i)
        Step();
    boat.ResetPosition();
    EXPECT_TRUE(boat.IsOnTheStartPoint());
    EXPECT_FALSE(boat.IsMovementActive());
    EXPECT_TRUE(boat.graphicsRB->IsKinematic());
    EXPECT_FALSE(boat.particleRef->ActiveSelf());
    // The graphics root is not a child of the boat, so putting one back does not carry the other
    // along; both are checked.
    for (const Engine::Transform* t : {&boat.GetTransform(), &boat.graphicsOriginTransform->GetTransform()}) {
        EXPECT_LT(glm::distance(t->Position(), start.Position()), 1e-5f);
        EXPECT_LT(Engine::Math::Angle(t->Rotation(), turned), 0.01f);
    }
    Sail({{0, 0, -7}, {0, 0, -4}, {0, 0, 0}});
    EXPECT_TRUE(boat.IsMovementActive());
    EXPECT_FALSE(boat.IsOnTheStartPoint());
}

TEST_F(Boat, ALevelLoadedWhileItSailsFindsItAtRestWithItsWakeOff) {
    BoatBehaviour& boat = Sail({{0, 0, -7}, {0, 0, -4}, {0, 0, 0}});
    for (int i = 0; i < 20; ++i)
        Step();
    // Without these two the checks after the load would also pass for a boat that had never
    // sailed.
    ASSERT_TRUE(boat.IsMovementActive());
    ASSERT_TRUE(boat.particleRef->ActiveSelf());

    // Before any physics step of the new level.
    world.Controller().LoadLevel(GameWorld::MakeLevel({{GameWorld::Sea(-3, 2), 1.0f}}, {}));
    EXPECT_FALSE(boat.IsMovementActive());
    EXPECT_TRUE(boat.IsOnTheStartPoint());
    EXPECT_TRUE(boat.graphicsRB->IsKinematic());
    EXPECT_FALSE(boat.particleRef->ActiveSelf());
}

// With no parent the graphics root inherits nothing from the boat's transform, so it has to be
// moved by its own body or placed explicitly.
TEST_F(Boat, TheGraphicsRootIsATopLevelNodeFromInitOn) {
    EXPECT_EQ(world.Boat().graphicsOriginTransform->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(world.Boat().graphicsRB->IsKinematic());
}

} // namespace
} // namespace Velora::Tidewatch
