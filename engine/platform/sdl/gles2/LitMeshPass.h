#pragma once

#include "engine/platform/sdl/gles2/CameraMatrices.h"
#include "engine/platform/sdl/gles2/DirectionalLight.h"
#include "engine/platform/sdl/gles2/GlMesh.h"
#include "engine/platform/sdl/gles2/LitProgram.h"
#include "engine/platform/sdl/gles2/VertexLayout.h"
#include "engine/render/Material.h"

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

namespace Engine {

/// Draws flat-shaded meshes lit by one directional light: per-vertex colour times the material colour,
/// with depth testing and back faces culled.
class LitMeshPass {
public:
    /// Keeps the dialect the shader is compiled in (a shader that does not compile draws nothing).
    void Init(ShaderDialect dialect);
    /// Builds the shader the first time it is called (the first draw calls it too, so a pass used before
    /// its turn compiles at once); false when it does not compile, which is logged once.
    bool Compile();
    /// True once the shader has been built, or has failed to build.
    bool IsCompiled() const { return compileTried; }

    /// Sets the camera and light for the draws that follow.
    void Begin(const CameraMatrices& camera, const DirectionalLight& light);
    /// How the draws that follow blend: opaque ones write depth; transparent and additive ones are
    /// tested against it without writing it. Begin starts opaque.
    void SetBlend(BlendMode mode);
    /// One mesh with its world matrix and material colour.
    void Draw(const GlMesh& mesh, const glm::mat4& model, Color material);
    /// Restores the state the other passes expect.
    void End();

    /// The matrix that turns a mesh's normals for this world matrix, up to a positive scale.
    static glm::mat3 NormalMatrix(const glm::mat4& model);

private:
    LitProgram program;
    VertexLayout layout{3, 3, 4};
    GLint modelMatrix = -1;
    GLint normalMatrix = -1;
    GLint materialColor = -1;
    ShaderDialect dialect = ShaderDialect::Es100;
    bool compileTried = false;
    bool active = false;
    // What the last draw since Begin left in the program, so repeated state is not sent again.
    glm::mat4 lastModel{1.0f};
    Color lastMaterial{1.0f};
    const GlMesh* lastMesh = nullptr;
    bool hasLast = false;
};

} // namespace Engine
