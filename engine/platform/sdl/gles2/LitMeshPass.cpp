#include "engine/platform/sdl/gles2/LitMeshPass.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

namespace Engine {

namespace {

constexpr const char* MESH_VERTEX_SOURCE = R"(#version 100
attribute vec3 a_position;
attribute vec3 a_normal;
attribute vec4 a_color;
uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform vec4 u_material;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
varying lowp vec4 v_color;
void main() {
    vec3 n = normalize(u_normalMatrix * a_normal);
    float diffuse = max(dot(n, -u_lightDirection), 0.0);
    vec4 albedo = a_color * u_material;
    v_color = vec4(albedo.rgb * (u_ambient + u_lightColor * diffuse), albedo.a);
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
}
)";

} // namespace

void LitMeshPass::Init(ShaderDialect shaderDialect) {
    dialect = shaderDialect;
}

bool LitMeshPass::Compile() {
    if (compileTried)
        return program.IsValid();
    compileTried = true;
    if (!program.Build("lit mesh", MESH_VERTEX_SOURCE, {"a_position", "a_normal", "a_color"}, dialect))
        return false;
    modelMatrix = program.Uniform("u_model");
    normalMatrix = program.Uniform("u_normalMatrix");
    materialColor = program.Uniform("u_material");
    return true;
}

void LitMeshPass::Begin(const CameraMatrices& camera, const DirectionalLight& light) {
    active = Compile();
    if (!active)
        return;
    const GlFunctions& gl = Gl();
    program.Use(camera, light);
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LEQUAL);
    gl.DepthMask(GL_TRUE);
    gl.Enable(GL_CULL_FACE);
    // Clockwise faces are front faces in the left-handed world; the projection keeps their winding.
    gl.FrontFace(GL_CW);
    gl.CullFace(GL_BACK);
    gl.Enable(GL_BLEND);
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Other passes use the program and buffers in between: the first draw uploads everything.
    hasLast = false;
    lastMesh = nullptr;
}

void LitMeshPass::SetBlend(BlendMode mode) {
    if (!active)
        return;
    const GlFunctions& gl = Gl();
    gl.DepthMask(mode == BlendMode::Opaque ? GL_TRUE : GL_FALSE);
    if (mode == BlendMode::Additive)
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

glm::mat3 LitMeshPass::NormalMatrix(const glm::mat4& model) {
    // The cofactor matrix is the inverse transpose times the determinant; the shader normalises, so only
    // the determinant's sign is kept (a mirrored mesh keeps its normals outward). It needs no division,
    // so a matrix scaled flat to nothing gives finite normals instead of an inverse's infinities.
    const glm::vec3 x(model[0]);
    const glm::vec3 y(model[1]);
    const glm::vec3 z(model[2]);
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    return glm::dot(x, cofactors[0]) < 0.0f ? -cofactors : cofactors;
}

void LitMeshPass::Draw(const GlMesh& mesh, const glm::mat4& model, Color material) {
    if (!active || mesh.VertexCount() == 0)
        return;
    const GlFunctions& gl = Gl();
    if (!hasLast || model != lastModel) {
        const glm::mat3 normals = NormalMatrix(model);
        gl.UniformMatrix4fv(modelMatrix, 1, GL_FALSE, glm::value_ptr(model));
        gl.UniformMatrix3fv(normalMatrix, 1, GL_FALSE, glm::value_ptr(normals));
        lastModel = model;
    }
    if (!hasLast || material != lastMaterial) {
        gl.Uniform4f(materialColor, material.x, material.y, material.z, material.w);
        lastMaterial = material;
    }
    // The attributes stay on between draws; only another mesh's buffer needs them pointed again.
    if (!hasLast || &mesh != lastMesh) {
        mesh.Bind();
        layout.Enable();
        lastMesh = &mesh;
    }
    hasLast = true;
    gl.DrawArrays(GL_TRIANGLES, 0, mesh.VertexCount());
}

void LitMeshPass::End() {
    if (!active)
        return;
    const GlFunctions& gl = Gl();
    if (hasLast)
        layout.Disable();
    gl.Disable(GL_CULL_FACE);
    gl.DepthMask(GL_TRUE);
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    active = false;
}

} // namespace Engine
