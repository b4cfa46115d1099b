#pragma once

#include "engine/platform/sdl/gles2/QuadStyle.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>

namespace Engine {

/// The signed-distance shapes shared by the screen and world shape passes: GLSL ES 1.00 text, and the
/// arguments a QuadStyle turns into. Its function `float ShapeMask(vec2 local, vec4 shape, vec4 fill,
/// float feather, vec2 form)` gives the coverage of a point in the shape's own frame (units of about one
/// pixel): shape holds the half size, corner radius and ring thickness (a half width of 0 or less means
/// no shape: full coverage), fill the mask kind (0 none, 1 horizontal, 2 radial), amount, start (radians
/// or from-right flag) and sweep direction, feather the width of the edge's fade, and form the outline
/// (0 box, 1 trapezoid, 2 arc, 3 star) with its parameter (top share, half sweep in radians, inner share).
class ShapeMask {
public:
    /// The function's shape, fill and feather arguments for one quad; the defaults draw the whole quad.
    struct Attributes {
        float shape[4] = {-1.0f, 0.0f, 0.0f, 0.0f};
        float fill[4] = {0.0f, 1.0f, 0.0f, 1.0f};
        float feather = 1.0f;
        float form[2] = {0.0f, 0.0f};
    };

    /// A style's arguments for a shape of this half size in pixels. The style's corner radius and ring
    /// thickness are scaled by pixelsPerUnit (1 on screen, where they are already pixels); its feather is
    /// always in pixels.
    static Attributes ForStyle(const QuadStyle& style, glm::vec2 half, float pixelsPerUnit);

    /// A vertex shader: the version line, the shape's attributes (a_local, a_shape, a_fill, a_feather,
    /// a_form) and varyings, `void PassShape()` that copies the one to the other, then the body.
    static std::string ComposeVertex(std::string_view body);
    /// A fragment shader: the version and precision lines, the shape's varyings, the function and
    /// `float ShapeCoverage()` that applies it to them, then the body.
    static std::string ComposeFragment(std::string_view body);
    /// The same for quads that are plain boxes (see IsPlainBox): a shorter function with the same result.
    static std::string ComposeBoxFragment(std::string_view body);
    /// True when the arguments ask for a box (rounded or banded) without a fill mask, or for no shape.
    static bool IsPlainBox(const Attributes& attributes);
};

} // namespace Engine
