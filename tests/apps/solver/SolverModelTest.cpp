#include "apps/cli/solver/ObstacleTrack.h"
#include "apps/cli/solver/SailModel.h"
#include "apps/cli/solver/SolverScene.h"
#include "game/actors/MovingObstacleBehaviour.h"
#include "tests/support/GameWorld.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <vector>

namespace Velora::Tidewatch::Solver {
namespace {

using TestSupport::GameWorld;

glm::vec2 Plane(const glm::vec3& v) {
    return {v.x, v.z};
}

MovingObstacleSave Linear() {
    MovingObstacleSave save;
    save.movementSpeed = 12;
    save.linearMovementStartPosition = {-4.0f, 0.0f, 2.0f};
    save.linearMovementFinishPosition = {4.0f, 0.0f, 2.3f};
    return save;
}

MovingObstacleSave Circle() {
    MovingObstacleSave save;
    save.type = MovingObstacleType::Circle;
    save.movementSpeed = 8;
    save.circlarMovementCenter = {2.0f, 0.0f, 6.0f};
    save.circlarMovementRadius = 1.3f;
    save.inverseDirection = true;
    return save;
}

// The solver plans on its own model of the game; these compare the model with the game sailing the same
// level, so that a change to the game's movement, sizes or drawing shows here before strokes fail.
struct ModelAgainstGame : ::testing::Test {
    const std::vector<glm::vec2> stroke{{0.0f, -7.0f}, {-2.0f, -4.0f}, {-1.0f, -1.0f}, {3.0f, -2.0f}};
    const Level level = GameWorld::MakeLevel({{{5.0f, 0.0f, 9.0f}, 1.0f}}, {}, {Linear(), Circle()}, 20.0f);
    const SolverModel model{};
    const SolverScene scene = SolverScene::FromLevel(level, model);

    // Plays the stroke, then calls sample with the seconds since the release each frame for 4 s.
    template <class Sample> void Sail(GameWorld& world, Sample sample) {
        world.PlayLevel(level);
        std::vector<glm::vec3> points;
        for (const glm::vec2& p : stroke)
            points.push_back(GameWorld::Sea(p.x, p.y));
        world.Stroke(points);
        for (int frame = 1; frame <= 240; ++frame) {
            world.Frames(1);
            sample(static_cast<float>(frame) * GameWorld::FRAME);
        }
    }
};

TEST_F(ModelAgainstGame, ObstaclesAreWhereTheTracksSayAtEveryFrame) {
    std::vector<ObstacleTrack> tracks;
    for (const SolverScene::Obstacle& obstacle : scene.obstacles)
        tracks.emplace_back(obstacle, model.physicsStep, 400);
    GameWorld world;
    float worst = 0.0f;
    float worstFacing = 0.0f;
    Sail(world, [&](float seconds) {
        const int step = static_cast<int>(seconds / model.physicsStep);
        for (size_t i = 0; i < tracks.size(); ++i) {
            const Engine::Transform& node = world.Controller().MovingObstacles()[i]->GetTransform();
            const glm::vec2 game = Plane(node.Position());
            const glm::vec2 facing = glm::normalize(Plane(node.Forward()));
            // The step under way at a frame is one of two.
            const int s = glm::distance(game, tracks[i].Position(step)) <
                                  glm::distance(game, tracks[i].Position(step + 1))
                              ? step
                              : step + 1;
            worst = std::max(worst, glm::distance(game, tracks[i].Position(s)));
            worstFacing = std::max(worstFacing, glm::distance(facing, tracks[i].Heading(s)));
        }
    });
    EXPECT_LT(worst, 0.01f);
    // The hulls turn as the game turns them, easing through a reversal rather than flipping.
    EXPECT_LT(worstFacing, 0.01f);
}

TEST_F(ModelAgainstGame, TheBoatSailsThePathTheModelDraws) {
    const std::vector<SailModel::Sample> samples = SailModel::Sail(SailModel::PathOf(stroke, model), model);
    ASSERT_GT(samples.size(), 100u);
    GameWorld world;
    float worst = 0.0f;
    Sail(world, [&](float seconds) {
        const size_t step = static_cast<size_t>(seconds / model.physicsStep);
        if (step + 1 >= samples.size())
            return;
        const glm::vec2 game = Plane(world.Boat().GetTransform().Position());
        worst = std::max(worst, std::min(glm::distance(game, samples[step].position),
                                         glm::distance(game, samples[step + 1].position)));
    });
    EXPECT_LT(worst, 0.01f);
}

TEST(SailModel, TheTrailLagsTheFingerSoThePathEndsShortOfTheLastPoint) {
    const SolverModel model{};
    const std::vector<glm::vec2> path = SailModel::PathOf({{0.0f, 0.0f}, {0.0f, 6.0f}}, model);
    ASSERT_GT(path.size(), 12u);
    EXPECT_EQ(path.front(), glm::vec2(0.0f, 0.0f));
    EXPECT_LT(path.back().y, 5.9f);
    EXPECT_GT(path.back().y, 5.0f);
}

TEST(ObstacleTrack, AStraightRouteThatIsNotLoopedStopsNearItsEnd) {
    MovingObstacleSave save;
    save.movementSpeed = 10;
    save.linearMovementFinishPosition = {0.0f, 0.0f, 2.0f};
    save.loopedMovement = false;
    const Level level = GameWorld::MakeLevel({{{0.0f, 0.0f, 5.0f}, 1.0f}}, {}, {save});
    const SolverModel model{};
    const ObstacleTrack track(SolverScene::FromLevel(level, model).obstacles[0], model.physicsStep, 200);
    // 3 units a second: the two units take about 0.7 s, then it rests.
    EXPECT_NEAR(track.Position(20).y, 1.2f, 0.1f);
    EXPECT_NEAR(track.Position(199).y, track.Position(100).y, 1e-6f);
    EXPECT_NEAR(track.Position(199).y, 2.0f, 0.25f);
}

} // namespace
} // namespace Velora::Tidewatch::Solver
