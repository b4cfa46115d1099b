#pragma once

#include "engine/platform/sdl/gles2/CameraMatrices.h"
#include "engine/platform/sdl/gles2/DirectionalLight.h"
#include "engine/platform/sdl/gles2/GlMesh.h"
#include "engine/platform/sdl/gles2/LitProgram.h"
#include "engine/platform/sdl/gles2/VertexLayout.h"
#include "engine/render/Material.h"

namespace Engine {

/// Draws flat-shaded meshes lit by one directional light: per-vertex colour times the material colour,
/// with depth testing and back faces culled.
class LitMeshPass {
public:
    /// Builds the shader; false when it does not compile (the pass then draws nothing).
    bool Init(ShaderDialect dialect);

    /// Sets the camera and light for the draws that follow.
    void Begin(const CameraMatrices& camera, const DirectionalLight& light);
    /// How the draws that follow blend: opaque ones write depth; transparent and additive ones are
    /// tested against it without writing it. Begin starts opaque.
    void SetBlend(BlendMode mode);
    /// One mesh with its world matrix and material colour.
    void Draw(const GlMesh& mesh, const glm::mat4& model, Color material);
    /// Restores the state the other passes expect.
    void End();

private:
    LitProgram program;
    VertexLayout layout{3, 3, 4};
    GLint modelMatrix = -1;
    GLint normalMatrix = -1;
    GLint materialColor = -1;
    bool active = false;
};

} // namespace Engine
