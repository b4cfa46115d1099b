#pragma once

#include "engine/math/MathUtils.h"

#include <optional>

namespace Engine {

/// How a ribbon on the water looks: its width, colour, and an optional dash pattern. Width and colour
/// are those at the first point; given an end width or colour, the ribbon blends to it along its length.
struct RibbonStyle {
    float width = 0.3f;
    Color color{1.0f};
    /// Length of each dash and of the gap after it, in world units; a dash of 0 draws a solid ribbon.
    float dashLength = 0.0f;
    float gapLength = 0.0f;
    /// Share of the half-width over which the edges fade out, for a soft look.
    float edgeSoftness = 0.5f;
    /// Width and colour at the last point (none: the same as at the first).
    std::optional<float> endWidth = std::nullopt;
    std::optional<Color> endColor = std::nullopt;
};

} // namespace Engine
