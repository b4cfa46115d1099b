/*
 * Plays an obstacle's route ahead of time into one position and one heading per physics step, so
 * that a lookup by step is a plain array read. The constructor walks the nodes in order and fills
 * both arrays in lockstep; the accessors clamp the step, which holds the first and last entries
 * beyond the ends.
 */
#include "apps/cli/solver/ObstacleTrack.h"

#include "apps/cli/solver/EasedHeading.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Velora::Tidewatch::Solver {

namespace {
glm::vec2 Towards(glm::vec2 from, glm::vec2 to, glm::vec2 fallback) {
    const glm::vec2 d = to - from;
    const float length = glm::length(d);
    return length > 1e-5f ? d / length : fallback;
}
} // namespace

ObstacleTrack::ObstacleTrack(const SolverScene::Obstacle& obstacle, float step, int steps) {
    const std::vector<glm::vec2>& route = obstacle.route;
    glm::vec2 node = route.empty() ? glm::vec2(0.0f) : route[0];
    glm::vec2 heading = route.size() > 1 ? Towards(route[0], route[1], {0.0f, 1.0f}) : glm::vec2(0.0f, 1.0f);
    EasedHeading facing(heading);
    size_t next = 1;
    // With fewer than two nodes there is nowhere to go, and the obstacle keeps its first place for
    // the whole track.
    bool active = route.size() > 1;
    positions.reserve(static_cast<size_t>(steps));
    headings.reserve(static_cast<size_t>(steps));
    // Index 0 is the place at the release, as for the boat's samples.
    positions.push_back(node);
    headings.push_back(facing.Facing());
    for (int i = 1; i < steps; ++i) {
        if (active && next < route.size()) {
            // The place is not moved onto the node: with arrival 0.1, the obstacle turns for the
            // next node while still up to 0.1 away.
            if (glm::distance(node, route[next]) < obstacle.arrival) {
                ++next;
                if (next >= route.size()) {
                    // Past the last node, an unlooped route stops for good, a circle steers on to
                    // the first node, and another looped route jumps back to it, with the facing
                    // snapped so that it does not ease over from the old heading.
                    if (!obstacle.looped) {
                        active = false;
                    } else if (obstacle.circle) {
                        next = 0;
                    } else {
                        next = 1;
                        node = route[0];
                        heading = Towards(route[0], route[1], heading);
                        facing.Snap(heading);
                    }
                }
            }
            if (active) {
                heading = Towards(node, route[next], heading);
                node += heading * obstacle.speed * step;
                facing.Step(heading);
            }
        }
        // Stored even when the obstacle stands still, so that the index stays equal to the step.
        positions.push_back(node);
        headings.push_back(facing.Facing());
    }
}

glm::vec2 ObstacleTrack::Position(int step) const {
    return positions[static_cast<size_t>(std::clamp(step, 0, Steps() - 1))];
}

glm::vec2 ObstacleTrack::Heading(int step) const {
    return headings[static_cast<size_t>(std::clamp(step, 0, Steps() - 1))];
}

} // namespace Velora::Tidewatch::Solver
