/*
 * Places both boats on closed paths at water level from the time alone, the patrol's negative
 * angle sending it round the opposite way.
 */
#include "apps/desktop/DemoWorld.h"

#include <cmath>
#include <numbers>

glm::vec3 DemoWorld::SailPath(float seconds) {
    // A quarter lap, 5 seconds, puts the boat at x 0, z 6.5.
    const float a = 2.0f * std::numbers::pi_v<float> * seconds / SAIL_PERIOD;
    return {3.8f * std::cos(a), 0.0f, 0.5f + 6.0f * std::sin(a)};
}

glm::vec3 DemoWorld::PatrolPath(float seconds) {
    const float a = -2.0f * std::numbers::pi_v<float> * seconds / PATROL_PERIOD;
    return PATROL_CENTRE + glm::vec3(std::cos(a), 0.0f, std::sin(a)) * PATROL_RADIUS;
}
