#pragma once

#include "engine/math/MathUtils.h"

namespace Engine {

/// How a ribbon on the water looks: its width, colour, and an optional dash pattern.
struct RibbonStyle {
    float width = 0.3f;
    Color color{1.0f};
    /// Length of each dash and of the gap after it, in world units; a dash of 0 draws a solid ribbon.
    float dashLength = 0.0f;
    float gapLength = 0.0f;
    /// Share of the half-width over which the edges fade out, for a soft look.
    float edgeSoftness = 0.5f;
};

} // namespace Engine
