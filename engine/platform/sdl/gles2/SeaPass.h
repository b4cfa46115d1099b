#pragma once

#include "engine/platform/sdl/gles2/CameraMatrices.h"
#include "engine/platform/sdl/gles2/DirectionalLight.h"
#include "engine/platform/sdl/gles2/GlBuffer.h"
#include "engine/platform/sdl/gles2/LitProgram.h"
#include "engine/platform/sdl/gles2/SeaStyle.h"
#include "engine/platform/sdl/gles2/VertexLayout.h"

#include <glm/mat4x4.hpp>

#include <vector>

namespace Engine {

/// The animated low-poly sea: a fixed tessellated grid uploaded once, lifted into gentle waves in the
/// vertex shader. Every corner of a facet carries the facet's three grid points, so the shader computes
/// one normal and one colour per facet: flat shading without derivatives, as GLSL ES 1.00 requires.
class SeaPass {
public:
    /// Builds the grid and keeps the dialect the shader is compiled in.
    void Init(ShaderDialect dialect, const SeaStyle& style);
    /// Builds the shader the first time it is called (the first draw calls it too, so a pass used before
    /// its turn compiles at once); false when it does not compile, which is logged once.
    bool Compile();
    /// True once the shader has been built, or has failed to build.
    bool IsCompiled() const { return compileTried; }
    /// Rebuilds the grid for a new style (the buffer is reused when the new grid fits).
    void SetStyle(const SeaStyle& style);
    const SeaStyle& Style() const { return style; }

    /// Draws the sea at the given time in seconds; it writes depth so floating things sink into it. A view
    /// that sees past the patch's rim (a wide window) grows the patch first, so the sea fills the view.
    void Draw(const CameraMatrices& camera, const DirectionalLight& light, float timeSeconds);

    /// The grid's facet corners: per vertex the facet's three grid points (x, z) and which one it is.
    static void BuildGrid(const SeaStyle& style, std::vector<float>& out);
    /// The style with its patch grown, in whole cells, to hold where the view's corners meet the still
    /// water plus a margin, or the style itself when the patch already holds them. Rays that miss the
    /// water or reach very far are cut at MAX_REACH from the patch's centre.
    static SeaStyle Covering(const SeaStyle& style, const glm::mat4& viewProjection);
    /// True when a sea of this style, grown as Draw grows it, paints every pixel of this view: each corner
    /// of the view meets the water, down to its deepest troughs, before the far plane and inside the patch.
    static bool Fills(const SeaStyle& style, const glm::mat4& viewProjection);
    /// The same for this sea, whose shader it compiles first as the frame's draw would: a sea that cannot
    /// draw fills nothing.
    bool FillsView(const glm::mat4& viewProjection) { return Compile() && Fills(style, viewProjection); }
    static constexpr float MAX_REACH = 160.0f;
    /// Floats per grid vertex in BuildGrid's output.
    static constexpr int FLOATS_PER_VERTEX = 7;

private:
    LitProgram program;
    VertexLayout layout{4, 3};
    GlBuffer buffer{GL_ARRAY_BUFFER, GL_STATIC_DRAW};
    SeaStyle style;
    std::vector<float> scratch;
    ShaderDialect dialect = ShaderDialect::Es100;
    bool compileTried = false;
    GLsizei vertexCount = 0;
    GLint time = -1;
    GLint waves = -1;
    GLint deepColor = -1;
    GLint shallowColor = -1;
    GLint foamColor = -1;
    GLint foamRange = -1;
    GLint eye = -1;
};

} // namespace Engine
