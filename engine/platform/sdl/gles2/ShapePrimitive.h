#pragma once

#include "engine/math/MathUtils.h"
#include "engine/platform/sdl/gles2/QuadStyle.h"

#include <glm/vec2.hpp>

namespace Engine {

/// One piece of a procedural picture: a rectangle, rounded into a pill or a disc or cut into a ring, or a
/// trapezoid, arc or star inside one, placed in the picture's box. Lengths are shares of the box, so a
/// picture scales with what shows it.
struct ShapePrimitive {
    /// Centre in the box, from (-0.5, -0.5) at the bottom left to (0.5, 0.5) at the top right.
    glm::vec2 centre{0.0f};
    /// Width and height as shares of the box's width and height.
    glm::vec2 size{1.0f};
    /// Counter-clockwise turn about the centre, in degrees.
    float angle = 0.0f;
    /// The outline inside the piece's rectangle, and its parameter (see QuadStyle::Form).
    QuadStyle::Form form = QuadStyle::Form::Box;
    float formParameter = 0.0f;
    /// Corner radius and ring thickness as shares of the box's smaller side (a radius of 0.5 in a square
    /// box makes a disc).
    float cornerRadius = 0.0f;
    float ringThickness = 0.0f;
    /// Width of a soft edge as a share of the box's smaller side (0: crisp).
    float softness = 0.0f;
    /// Multiplied with the tint of whatever shows the picture.
    Color color{1.0f};
    /// Whether an image's fill (a countdown sweep, a bar) cuts this piece.
    bool takesFill = true;
};

} // namespace Engine
