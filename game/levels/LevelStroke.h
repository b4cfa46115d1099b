#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace Velora::Tidewatch {

/// One stroke drawn on a level, as a finger would draw it: down on the first point, along the polyline,
/// up on the last. The level tools write them, the shipped proofs are kept as them, and a hint can show
/// one.
struct LevelStroke {
    /// The level file the stroke was made for; informational only.
    std::string level;
    /// World points on the sea (y = 0), in drawing order.
    std::vector<glm::vec3> points;

    /// Length of the polyline through the points, in world units.
    float Length() const;

    bool operator==(const LevelStroke&) const = default;
};

} // namespace Velora::Tidewatch
