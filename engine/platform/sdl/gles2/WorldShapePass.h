#pragma once

#include "engine/platform/sdl/gles2/CameraMatrices.h"
#include "engine/platform/sdl/gles2/GlBuffer.h"
#include "engine/platform/sdl/gles2/QuadIndexBuffer.h"
#include "engine/platform/sdl/gles2/QuadStyle.h"
#include "engine/platform/sdl/gles2/ShaderProgram.h"
#include "engine/platform/sdl/gles2/VertexLayout.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine {

/// Flat shapes placed in the world: sprites lying on the water, countdown rings floating over swimmers,
/// particles facing the camera. The same signed-distance shapes as the interface, with their edges kept
/// one pixel wide at any distance: each quad's frame is measured in pixels at its centre. Quads are
/// collected and drawn in one call per flush; the vertex store only grows.
class WorldShapePass {
public:
    /// Builds the shared index buffer and keeps the dialect the shader is compiled in.
    void Init(ShaderDialect dialect);
    /// Builds the shader the first time it is called (the first draw calls it too, so a pass used before
    /// its turn compiles at once); false when it does not compile, which is logged once.
    bool Compile();
    /// True once the shader has been built, or has failed to build.
    bool IsCompiled() const { return compileTried; }

    /// Sets the camera and the screen size the quads that follow are measured with.
    void Begin(const CameraMatrices& camera, glm::ivec2 screenSize);
    /// A rectangle: its centre and the world vectors from the centre to the middles of its right and top
    /// edges. The style's corner radius and ring thickness are in world units, its feather in pixels. A
    /// margin (world units) widens the quad beyond the shape, room for a soft edge to fade out in.
    void AddQuad(glm::vec3 centre, glm::vec3 halfRight, glm::vec3 halfUp, const QuadStyle& style,
                 float margin = 0.0f);
    /// A rectangle facing the camera, upright on the screen, with half its size in world units.
    void AddBillboard(glm::vec3 centre, glm::vec2 halfSize, const QuadStyle& style, float margin = 0.0f);
    /// Screen pixels one world unit spans at a point (0 behind the camera).
    float PixelsPerUnit(glm::vec3 point) const;
    /// Draws what was added, blended, tested against depth or drawn over everything, never writing
    /// depth; then forgets it.
    void Flush(bool depthTest);

    /// Floats per vertex: position, colour, shape-local position, shape, fill, feather, form.
    static constexpr int FLOATS_PER_VERTEX = 20;
    /// Quads one draw call holds; more are drawn in several calls.
    static constexpr int MAX_QUADS = 4096;

private:
    ShaderProgram program;
    VertexLayout layout{3, 4, 2, 4, 4, 1, 2};
    GlBuffer vertexBuffer{GL_ARRAY_BUFFER, GL_DYNAMIC_DRAW};
    QuadIndexBuffer indexBuffer;
    std::vector<float> vertices;
    CameraMatrices camera;
    glm::mat4 viewProjection{1.0f};
    glm::ivec2 screen{1};
    int quads = 0;
    ShaderDialect dialect = ShaderDialect::Es100;
    bool compileTried = false;
    GLint viewProjectionUniform = -1;
};

} // namespace Engine
