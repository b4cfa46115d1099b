#pragma once

#include "engine/platform/sdl/gles2/CameraMatrices.h"
#include "engine/platform/sdl/gles2/GlBuffer.h"
#include "engine/platform/sdl/gles2/RibbonStyle.h"
#include "engine/platform/sdl/gles2/ShaderProgram.h"
#include "engine/platform/sdl/gles2/VertexLayout.h"

#include <span>
#include <vector>

namespace Engine {

/// Trails and route lines lying flat on the water: polylines turned into soft-edged ribbons (solid or
/// dashed), collected through a frame and drawn in one call. Drawn after the sea and before the meshes,
/// without depth testing, so waves never cut a line and floating things still cover it.
class RibbonPass {
public:
    /// Reserves the vertex store and keeps the dialect the shader is compiled in.
    void Init(ShaderDialect dialect);
    /// Builds the shader the first time it is called (the first draw calls it too, so a pass used before
    /// its turn compiles at once); false when it does not compile, which is logged once.
    bool Compile();
    /// True once the shader has been built, or has failed to build.
    bool IsCompiled() const { return compileTried; }

    /// Queues a ribbon through the points (world positions; width is measured across, in the x-z plane).
    void Add(std::span<const glm::vec3> points, const RibbonStyle& style);
    /// Draws and forgets everything queued.
    void Flush(const CameraMatrices& camera);

    /// Appends the triangles of one ribbon to out: per vertex position (3), colour (4), the position
    /// across the ribbon from -1 to 1, and the edge softness.
    static void BuildRibbon(std::span<const glm::vec3> points, const RibbonStyle& style,
                            std::vector<float>& out);
    static constexpr int FLOATS_PER_VERTEX = 9;
    /// Points of one line that fit the pass's stores without growing them.
    static constexpr size_t RESERVED_POINTS = 4096;

    /// Floats queued now (the vertex store only grows, so a steady frame allocates nothing).
    size_t QueuedFloats() const { return vertices.size(); }

private:
    ShaderProgram program;
    VertexLayout layout{3, 4, 2};
    GlBuffer buffer{GL_ARRAY_BUFFER, GL_DYNAMIC_DRAW};
    std::vector<float> vertices;
    ShaderDialect dialect = ShaderDialect::Es100;
    bool compileTried = false;
    GLint viewProjection = -1;
};

} // namespace Engine
