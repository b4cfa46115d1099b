#pragma once

#include "apps/cli/solver/SolverScene.h"

#include <glm/vec2.hpp>
#include <vector>

namespace Velora::Tidewatch::Solver {

/// Where one moving obstacle is at each physics step after the release, sailed as the game sails it:
/// the obstacles' motion does not depend on the stroke, so it is worked out once per level.
class ObstacleTrack {
public:
    /// Steps the obstacle for `steps` physics steps of length `step`.
    ObstacleTrack(const SolverScene::Obstacle& obstacle, float step, int steps);

    /// Position after a number of steps (0: at the release; clamped to the steps worked out).
    glm::vec2 Position(int step) const;
    /// The way its hull faces at a step (easing toward the heading, as the game turns it).
    glm::vec2 Heading(int step) const;
    int Steps() const { return static_cast<int>(positions.size()); }

private:
    std::vector<glm::vec2> positions;
    std::vector<glm::vec2> headings;
};

} // namespace Velora::Tidewatch::Solver
