#pragma once

#include "game/levels/Level.h"
#include "tests/support/GameWorld.h"

#include <glm/vec2.hpp>
#include <vector>

namespace Velora::Tidewatch::Solver {

/// Plays a stroke on a level through the real game headless, as a finger would draw it; true when the
/// level is won with three stars.
inline bool PlaysThreeStars(TestSupport::GameWorld& world, const Level& level,
                            const std::vector<glm::vec2>& stroke) {
    world.PlayLevel(level);
    std::vector<glm::vec3> points;
    for (const glm::vec2& p : stroke)
        points.push_back(TestSupport::GameWorld::Sea(p.x, p.y));
    world.Stroke(points);
    if (!world.SailUntilDecided(60.0f))
        return false;
    // The outcome page comes half a second after the level is decided.
    world.Seconds(0.6f);
    return world.Won() && world.Stars() == 3;
}

} // namespace Velora::Tidewatch::Solver
