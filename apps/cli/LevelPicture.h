#pragma once

#include "apps/cli/RgbaImage.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>

namespace Velora::Tidewatch {
class Level;
} // namespace Velora::Tidewatch

/// A top-down picture of a level for reviewing it without the game: the play area, the start, the
/// swimmers with their countdowns (a ring filled to the share, the seconds beside it), coins, rocks,
/// the obstacles' routes, and a stroke when one is given. +x is to the right and +z up, as the game's
/// camera shows them.
class LevelPicture {
public:
    static constexpr int PIXELS_PER_UNIT = 40;
    /// The sea shown around the centre: the 12 x 20 play area and the 2 units beyond it that a level
    /// may still use.
    static constexpr float HALF_WIDTH = 8.0f;
    static constexpr float HALF_LENGTH = 12.0f;

    static RgbaImage Draw(const Velora::Tidewatch::Level& level, std::span<const glm::vec3> stroke = {});
    /// The pixel a point of the sea is drawn at.
    static glm::vec2 Pixel(const glm::vec3& world);
};
