/*
 * Wraps a shader program lit per vertex: Build pairs a caller's vertex shader with the shared
 * fragment stage and looks up the camera and light uniforms, and Use sends them, so Use needs a
 * successful Build first.
 */
#include "engine/platform/sdl/gles2/LitProgram.h"

#include <glm/gtc/type_ptr.hpp>

namespace Engine {

namespace {

constexpr const char* LIT_FRAGMENT_SOURCE = R"(#version 100
precision mediump float;
varying lowp vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

} // namespace

bool LitProgram::Build(std::string_view name, std::string_view vertexSource,
                       std::initializer_list<const char*> attributes, ShaderDialect dialect) {
    if (!program.Build(name, vertexSource, LIT_FRAGMENT_SOURCE, attributes, dialect))
        return false;
    viewProjection = program.Uniform("u_viewProjection");
    lightDirection = program.Uniform("u_lightDirection");
    lightColor = program.Uniform("u_lightColor");
    ambientColor = program.Uniform("u_ambient");
    return true;
}

void LitProgram::Use(const CameraMatrices& camera, const DirectionalLight& light) const {
    const GlFunctions& gl = Gl();
    program.Use();
    const glm::mat4 vp = camera.ViewProjection();
    gl.UniformMatrix4fv(viewProjection, 1, GL_FALSE, glm::value_ptr(vp));
    // The mesh shader takes dot(n, -u_lightDirection) without normalising the light, so a
    // direction of length 2 would double the diffuse part.
    const glm::vec3 dir = Math::Normalize(light.direction);
    gl.Uniform3f(lightDirection, dir.x, dir.y, dir.z);
    gl.Uniform3f(lightColor, light.color.x, light.color.y, light.color.z);
    gl.Uniform3f(ambientColor, light.ambient.x, light.ambient.y, light.ambient.z);
}

} // namespace Engine
