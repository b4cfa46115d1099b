/*
 * Flattens a level into the plain data the solver works on, dropping height and keeping x and z.
 * Sizes, deadlines and speeds are converted here once, so later code needs only the scene and the
 * model.
 */
#include "apps/cli/solver/SolverScene.h"

#include "game/actors/MovingObstacleBehaviour.h"

#include <algorithm>
#include <cmath>

namespace Velora::Tidewatch::Solver {

namespace {
glm::vec2 Plane(const glm::vec3& v) {
    return {v.x, v.z};
}
} // namespace

SolverScene SolverScene::FromLevel(const Level& level, const SolverModel& model) {
    SolverScene scene;
    scene.start = Plane(level.StartPoint());
    // The deadline is a share of the level's longest wait: 20 s at a percentage of 0.5 gives 10 s.
    for (const CharacterSave& save : level.CharactersList())
        scene.swimmers.push_back(
            {Plane(save.ItemSave().Position()), level.MaxWaitingDuration() * save.WaitingPercentage()});
    for (const ItemSave& item : level.ItemsList()) {
        if (item.Type() == Item::Coin) {
            scene.coins.push_back(Plane(item.Position()));
        } else if (item.Type() == Item::Rock) {
            // A negative scale still has a size, hence abs. Scale (1, 2, 1.5) with the default
            // radius 0.5 gives 1.0.
            const glm::vec3 s = glm::abs(item.Scale());
            scene.rocks.push_back({Plane(item.Position()), model.rockRadius * std::max({s.x, s.y, s.z})});
        }
    }
    for (const MovingObstacleSave& save : level.MovingObstaclesList()) {
        std::vector<glm::vec3> points;
        MovingObstacleBehaviour::GeneratePointsList(save, model.obstaclePointsOffset, points);
        Obstacle obstacle;
        for (const glm::vec3& p : points)
            obstacle.route.push_back(Plane(p));
        // A movementSpeed of 10 gives speed 3 and, at a step of 0.02, arrival 0.2.
        obstacle.speed = 0.3f * save.movementSpeed;
        obstacle.arrival = save.movementSpeed * model.physicsStep;
        obstacle.circle = save.type == MovingObstacleType::Circle;
        obstacle.looped = save.loopedMovement;
        scene.obstacles.push_back(std::move(obstacle));
    }
    return scene;
}

} // namespace Velora::Tidewatch::Solver
