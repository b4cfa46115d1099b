#pragma once

#include "apps/cli/solver/ObstacleTrack.h"
#include "apps/cli/solver/SailModel.h"
#include "apps/cli/solver/SolverScene.h"

#include <vector>

namespace Velora::Tidewatch::Solver {

/// What one sail meets, step by step: when each swimmer and coin is reached, whether a rock or a
/// moving obstacle is touched first, and the tightest countdown margin.
struct SailCheck {
    enum class Hazard { None, Rock, Obstacle };

    /// Checks a sail against the scene; tracks hold the obstacles' motion, one per scene obstacle.
    static SailCheck Run(const std::vector<SailModel::Sample>& samples, const SolverScene& scene,
                         const std::vector<ObstacleTrack>& tracks, const SolverModel& model);

    /// True when every swimmer was reached in time and every coin picked before any hazard.
    bool ThreeStars() const { return hazard == Hazard::None && allSwimmersInTime && allCoins; }

    /// Step at which each swimmer and coin was reached, -1 if never.
    std::vector<int> swimmerSteps;
    std::vector<int> coinSteps;
    bool allSwimmersInTime = false;
    bool allCoins = false;
    /// Smallest countdown left when a swimmer is reached, seconds (negative when one is late).
    float tightestMargin = 0.0f;
    Hazard hazard = Hazard::None;
    /// Which rock or obstacle, the step and where the boat was.
    int hazardIndex = -1;
    int hazardStep = -1;
    glm::vec2 hazardPosition{0.0f};
};

} // namespace Velora::Tidewatch::Solver
