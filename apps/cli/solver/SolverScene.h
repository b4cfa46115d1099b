#pragma once

#include "apps/cli/solver/SolverModel.h"
#include "game/levels/Level.h"

#include <glm/vec2.hpp>
#include <vector>

namespace Velora::Tidewatch::Solver {

/// A level seen from above, as the solver plans on it: points on the sea plane (x, z), countdowns in
/// seconds, obstacle routes as the game generates them.
struct SolverScene {
    struct Swimmer {
        glm::vec2 position;
        /// Seconds from the stroke's release until the countdown ends.
        float deadline;
    };
    struct Rock {
        glm::vec2 position;
        float radius;
    };
    struct Obstacle {
        std::vector<glm::vec2> route;
        /// World units a second along the route (0.3 of `movementSpeed`).
        float speed;
        /// Route points count as reached this close (`movementSpeed` x the physics step).
        float arrival;
        bool circle;
        bool looped;
    };

    /// The level's things in the level's order.
    static SolverScene FromLevel(const Level& level, const SolverModel& model);

    glm::vec2 start{0.0f};
    std::vector<Swimmer> swimmers;
    std::vector<glm::vec2> coins;
    std::vector<Rock> rocks;
    std::vector<Obstacle> obstacles;
};

} // namespace Velora::Tidewatch::Solver
