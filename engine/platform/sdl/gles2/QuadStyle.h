#pragma once

#include "engine/math/MathUtils.h"

namespace Engine {

/// How a screen-space rectangle is filled: colour, rounded corners, a ring instead of a solid shape, and
/// an optional fill mask that shows only part of it.
struct QuadStyle {
    /// Which part of the shape a fill amount below 1 keeps.
    enum class Fill {
        None,
        /// From the left edge (or the right one with fromRight) across.
        Horizontal,
        /// A sweep round the centre from radialStartDegrees.
        Radial360,
    };

    Color color{1.0f};
    /// Corner radius in pixels; half the shorter side makes a pill or a circle.
    float cornerRadius = 0.0f;
    /// Above 0, only a band of this many pixels inside the outline is drawn (a ring or a frame).
    float ringThickness = 0.0f;
    Fill fill = Fill::None;
    /// Share of the shape kept by the fill mask, 0 to 1.
    float fillAmount = 1.0f;
    /// Where the radial sweep starts, in degrees clockwise from the top.
    float radialStartDegrees = 0.0f;
    bool clockwise = true;
    bool fromRight = false;
};

} // namespace Engine
