#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The signed-distance shapes shared by the screen and world shape passes, as GLSL ES 1.00 text. Its
/// function `float ShapeMask(vec2 local, vec4 shape, vec4 fill, float feather)` gives the coverage of a
/// point in the shape's own frame (units of about one pixel): shape holds the half size, corner radius
/// and ring thickness (a half width of 0 or less means no shape: full coverage), fill the mask kind
/// (0 none, 1 horizontal, 2 radial), amount, start (radians or from-right flag) and sweep direction,
/// and feather the width of the edge's fade.
class ShapeMask {
public:
    /// A fragment shader: the version and precision lines, the function, then the body.
    static std::string Compose(std::string_view body);
};

} // namespace Engine
