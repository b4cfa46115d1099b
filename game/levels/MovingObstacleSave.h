#pragma once

#include "game/levels/MovingObstacleType.h"

#include <glm/vec3.hpp>

namespace Velora::Tidewatch {

/// One obstacle of a level and its route. A straight route uses only the two linear fields, a circular
/// one only the centre and radius.
struct MovingObstacleSave {
    MovingObstacleType type = MovingObstacleType::Linear;
    /// World units per second along the route.
    float movementSpeed = 15.0f;
    glm::vec3 linearMovementStartPosition{0.0f};
    glm::vec3 linearMovementFinishPosition{0.0f};
    glm::vec3 circlarMovementCenter{0.0f};
    float circlarMovementRadius = 1.0f;
    /// Whether the obstacle goes on after reaching the end of its route.
    bool loopedMovement = true;
    /// Whether the route is travelled in reverse order.
    bool inverseDirection = false;

    bool operator==(const MovingObstacleSave&) const = default;
};

} // namespace Velora::Tidewatch
