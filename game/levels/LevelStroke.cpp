/*
 * Sums the distances between neighbouring points; fewer than two points give 0.
 */
#include "game/levels/LevelStroke.h"

#include <glm/geometric.hpp>

namespace Velora::Tidewatch {

float LevelStroke::Length() const {
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1], points[i]);
    return length;
}

} // namespace Velora::Tidewatch
