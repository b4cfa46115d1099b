#pragma once

namespace Engine {

/// The shading language the live context accepts; shaders are written once in GLSL ES 1.00.
enum class ShaderDialect {
    /// OpenGL ES 2.0 (and WebGL 1): the sources go in unchanged.
    Es100,
    /// Desktop OpenGL 2.1 or a compatibility profile: GLSL 1.20 without precision qualifiers.
    Desktop120,
};

} // namespace Engine
