/*
 * Replays a finished sail one sample at a time against swimmers, coins, rocks and moving
 * obstacles, then condenses what was met into a verdict. A sample's index is its step number,
 * which gives both the clock time and the obstacles' places, so samples and tracks must use the
 * same physics step. Pick-ups are recorded first, the first hazard contact ends the replay, and
 * the totals are worked out afterwards from the recorded steps.
 */
#include "apps/cli/solver/SailCheck.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace Velora::Tidewatch::Solver {

namespace {

glm::vec2 SideOf(glm::vec2 heading) {
    return {heading.y, -heading.x};
}

// Whether a circle meets a box given by centre, unit heading (its long axis) and half extents.
bool BoxMeetsCircle(glm::vec2 centre, glm::vec2 heading, glm::vec2 half, glm::vec2 point, float radius) {
    // Turns the point into the box's own frame (across, along), where the nearest box point is a
    // plain clamp. A centre inside the box clamps to itself, giving distance 0. Exact tangency
    // does not count.
    const glm::vec2 d = point - centre;
    const glm::vec2 local{glm::dot(d, SideOf(heading)), glm::dot(d, heading)};
    const glm::vec2 nearest = glm::clamp(local, -half, half);
    return glm::distance(local, nearest) < radius;
}

// Half the length of the box's shadow on a unit axis. With heading (0, 1) and axis (1, 0) it is
// just half.x.
float Reach(glm::vec2 half, glm::vec2 heading, glm::vec2 axis) {
    return half.x * std::abs(glm::dot(SideOf(heading), axis)) + half.y * std::abs(glm::dot(heading, axis));
}

// Separating axes of two boxes in the plane.
bool BoxesMeet(glm::vec2 ca, glm::vec2 ha, glm::vec2 halfA, glm::vec2 cb, glm::vec2 hb, glm::vec2 halfB) {
    // Opposite sides are parallel, so two axes per box are enough. One axis with a gap proves the
    // boxes apart; boxes that only touch still count as meeting.
    const glm::vec2 axes[4] = {ha, SideOf(ha), hb, SideOf(hb)};
    const glm::vec2 d = cb - ca;
    for (const glm::vec2& axis : axes)
        if (std::abs(glm::dot(d, axis)) > Reach(halfA, ha, axis) + Reach(halfB, hb, axis))
            return false;
    return true;
}

} // namespace

SailCheck SailCheck::Run(const std::vector<SailModel::Sample>& samples, const SolverScene& scene,
                         const std::vector<ObstacleTrack>& tracks, const SolverModel& model) {
    SailCheck check;
    check.swimmerSteps.assign(scene.swimmers.size(), -1);
    check.coinSteps.assign(scene.coins.size(), -1);
    const glm::vec2 boatHalf = model.boatHalfSize;
    // Only hazards see the grown box: with the default model 0.35 x 0.7 becomes 0.47 x 0.82, while
    // pick-ups use the true size.
    const glm::vec2 hazardHalf = boatHalf + glm::vec2(model.hazardSafety);
    const glm::vec2 obstacleHalf = model.obstacleHalfSize;
    // Pick-ups are counted a little late, so that the game reaches them at least as early.
    const float pickUpShrink = 0.05f;
    for (size_t s = 0; s < samples.size() && check.hazard == Hazard::None; ++s) {
        const SailModel::Sample& boat = samples[s];
        const int step = static_cast<int>(s);
        const float time = static_cast<float>(step) * model.physicsStep;
        // The first contact is kept, since a step already set is never overwritten. Contact at or
        // after the deadline does not count.
        for (size_t i = 0; i < scene.swimmers.size(); ++i)
            if (check.swimmerSteps[i] < 0 && time < scene.swimmers[i].deadline &&
                BoxMeetsCircle(boat.position, boat.heading, boatHalf, scene.swimmers[i].position,
                               model.swimmerRadius - pickUpShrink))
                check.swimmerSteps[i] = step;
        for (size_t i = 0; i < scene.coins.size(); ++i)
            if (check.coinSteps[i] < 0 && BoxMeetsCircle(boat.position, boat.heading, boatHalf,
                                                         scene.coins[i], model.coinRadius - pickUpShrink))
                check.coinSteps[i] = step;
        for (size_t i = 0; i < scene.rocks.size(); ++i)
            if (BoxMeetsCircle(boat.position, boat.heading, hazardHalf, scene.rocks[i].position,
                               scene.rocks[i].radius)) {
                check.hazard = Hazard::Rock;
                check.hazardIndex = static_cast<int>(i);
            }
        // Skipped when a rock was hit in this step, so the index and the kind of hazard stay in
        // agreement.
        for (size_t i = 0; i < tracks.size() && check.hazard == Hazard::None; ++i)
            if (BoxesMeet(boat.position, boat.heading, hazardHalf, tracks[i].Position(step),
                          tracks[i].Heading(step), obstacleHalf)) {
                check.hazard = Hazard::Obstacle;
                check.hazardIndex = static_cast<int>(i);
            }
        if (check.hazard != Hazard::None) {
            check.hazardStep = step;
            check.hazardPosition = boat.position;
        }
    }
    check.allCoins =
        std::all_of(check.coinSteps.begin(), check.coinSteps.end(), [](int s) { return s >= 0; });
    check.allSwimmersInTime = true;
    // Stays infinite when the scene has no swimmers.
    check.tightestMargin = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < scene.swimmers.size(); ++i) {
        if (check.swimmerSteps[i] < 0) {
            check.allSwimmersInTime = false;
            check.tightestMargin = -std::numeric_limits<float>::infinity();
            continue;
        }
        // The verdict includes the safety time but the reported margin does not. With a deadline
        // of 10 s, safety 0.1 and contact at step 496 (9.92 s), margin is -0.02, so the swimmer is
        // not in time, yet 0.08 is reported.
        const float margin = scene.swimmers[i].deadline - model.deadlineSafety -
                             static_cast<float>(check.swimmerSteps[i]) * model.physicsStep;
        check.allSwimmersInTime = check.allSwimmersInTime && margin >= 0.0f;
        check.tightestMargin = std::min(check.tightestMargin, margin + model.deadlineSafety);
    }
    return check;
}

} // namespace Velora::Tidewatch::Solver
