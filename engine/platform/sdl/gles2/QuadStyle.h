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
    /// The outline the rectangle holds.
    enum class Form {
        /// The rectangle itself, its corners rounded by cornerRadius.
        Box,
        /// An isosceles trapezoid standing on the bottom edge; formParameter is the top edge's share of
        /// the bottom one (0 makes a triangle pointing up).
        Trapezoid,
        /// A band of ringThickness along the largest circle inside, with round ends, over formParameter
        /// degrees centred on the top.
        Arc,
        /// A five-pointed star, one point up, inside the largest circle; formParameter is its inner
        /// corners' share of the outer radius.
        Star,
    };

    Color color{1.0f};
    Form form = Form::Box;
    float formParameter = 0.0f;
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
    /// Pixels over which the outline fades out: 1 for a crisp, smooth edge, more for a soft glow.
    float feather = 1.0f;
};

} // namespace Engine
