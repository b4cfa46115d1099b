#pragma once

#include <glm/vec2.hpp>

namespace Engine {

/// An axis-aligned rectangle: its lower-left corner and its size. Points on the lower and left edges are
/// inside, points on the upper and right edges are not, so two rectangles that share an edge never both
/// hold a point of it.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    /// True when the point lies inside; a rectangle of zero or negative size holds nothing.
    bool Contains(glm::vec2 point) const {
        const glm::vec2 max = Max();
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
};

} // namespace Engine
