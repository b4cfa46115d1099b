#pragma once

#include "engine/platform/sdl/gles2/CameraMatrices.h"
#include "engine/platform/sdl/gles2/DirectionalLight.h"
#include "engine/platform/sdl/gles2/ShaderProgram.h"

#include <initializer_list>
#include <string_view>

namespace Engine {

/// A program lit per vertex by one directional light, as the mesh and sea passes draw: its vertex shader
/// reads u_viewProjection, u_lightDirection, u_lightColor and u_ambient and hands the lit colour on as
/// `varying lowp vec4 v_color`, which the fragment stage given here draws as it is.
class LitProgram {
public:
    /// Builds the program from the vertex shader and finds the camera's and light's uniforms; false when
    /// it does not compile.
    bool Build(std::string_view name, std::string_view vertexSource,
               std::initializer_list<const char*> attributes, ShaderDialect dialect);
    bool IsValid() const { return program.IsValid(); }
    /// Location of one of the vertex shader's own uniforms.
    GLint Uniform(const char* uniformName) const { return program.Uniform(uniformName); }
    /// Makes the program current with this camera and light.
    void Use(const CameraMatrices& camera, const DirectionalLight& light) const;

private:
    ShaderProgram program;
    GLint viewProjection = -1;
    GLint lightDirection = -1;
    GLint lightColor = -1;
    GLint ambientColor = -1;
};

} // namespace Engine
