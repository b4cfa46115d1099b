#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

namespace Velora::Tidewatch::Solver {

/// The way a boat's collider faces: the game eases its rotation 0.3 of the way toward the heading each
/// physics step (a normalised quaternion lerp), so after a sharp turn the hull sweeps sideways for a
/// few steps; a reversal swings it through a half turn.
class EasedHeading {
public:
    /// Facing the unit direction (x, z) at once.
    explicit EasedHeading(glm::vec2 direction);

    /// One physics step of easing toward the unit direction.
    void Step(glm::vec2 direction);
    /// Facing the direction at once (as when a route starts over).
    void Snap(glm::vec2 direction);
    /// The unit direction (x, z) the collider's long axis points along.
    glm::vec2 Facing() const;

private:
    glm::quat rotation;
};

} // namespace Velora::Tidewatch::Solver
