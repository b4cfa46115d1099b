/*
 * Collects world quads on the CPU and draws them through one signed-distance shader. Begin stores
 * the camera and empties the store, AddQuad and AddBillboard append four vertices a quad, and
 * Flush uploads, draws and empties it again. Init must come before the first Compile or Flush, and
 * Begin before the quads, because their pixel sizes are fixed as they are added.
 */
#include "engine/platform/sdl/gles2/WorldShapePass.h"

#include "engine/platform/sdl/gles2/BlendedOverlay.h"
#include "engine/platform/sdl/gles2/ShapeMask.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace Engine {

namespace {

constexpr const char* SHAPE_VERTEX_BODY = R"(
attribute vec3 a_position;
attribute vec4 a_color;
uniform mat4 u_viewProjection;
varying vec4 v_color;
void main() {
    v_color = a_color;
    PassShape();
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Coverage lowers only the alpha; the colour is not premultiplied, so the blending has to weigh it
// by source alpha.
constexpr const char* SHAPE_FRAGMENT_BODY = R"(
varying vec4 v_color;
void main() {
    gl_FragColor = vec4(v_color.rgb, v_color.a * ShapeCoverage());
}
)";

} // namespace

void WorldShapePass::Init(ShaderDialect shaderDialect) {
    dialect = shaderDialect;
    indexBuffer.Upload(MAX_QUADS);
    // Room for 1024 quads up front; a larger frame makes the vector grow, and clearing it later
    // keeps that capacity.
    vertices.reserve(static_cast<size_t>(1024) * 4 * FLOATS_PER_VERTEX);
}

bool WorldShapePass::Compile() {
    if (compileTried)
        return program.IsValid();
    // Set before the build, so a failed build is not repeated on every flush.
    compileTried = true;
    if (!program.Build("world shapes", ShapeMask::ComposeVertex(SHAPE_VERTEX_BODY),
                       ShapeMask::ComposeFragment(SHAPE_FRAGMENT_BODY),
                       {"a_position", "a_color", "a_local", "a_shape", "a_fill", "a_feather", "a_form"},
                       dialect))
        return false;
    viewProjectionUniform = program.Uniform("u_viewProjection");
    return true;
}

void WorldShapePass::Begin(const CameraMatrices& cameraMatrices, glm::ivec2 screenSize) {
    camera = cameraMatrices;
    viewProjection = camera.ViewProjection();
    // A height of 0 would make every pixel scale 0 and drop every quad.
    screen = glm::max(screenSize, glm::ivec2(1));
    vertices.clear();
    quads = 0;
}

float WorldShapePass::PixelsPerUnit(glm::vec3 point) const {
    const glm::vec4 clip = viewProjection * glm::vec4(point, 1.0f);
    // In a perspective view w is near or below zero at or behind the eye. The 0 returned makes
    // AddQuad skip the quad, and the negated test catches NaN too.
    if (!(clip.w > 1e-5f))
        return 0.0f;
    // The projection's vertical scale turns a unit at this depth into clip space; half the screen's
    // height turns that into pixels.
    return camera.projection[1][1] * 0.5f * static_cast<float>(screen.y) / clip.w;
}

void WorldShapePass::AddQuad(glm::vec3 centre, glm::vec3 halfRight, glm::vec3 halfUp, const QuadStyle& style,
                             float margin) {
    // One scale serves the whole quad: a vertical projection scale of 1.5, a screen 800 high and a
    // w of 10 give 60 pixels a unit, so a half width of 0.5 becomes 30.
    const float ppu = PixelsPerUnit(centre);
    const glm::vec2 extent(glm::length(halfRight), glm::length(halfUp));
    const glm::vec2 half = extent * ppu;
    // This drops quads whose scale is 0 and also guarantees that the divisions by extent below
    // have a non-zero divisor.
    if (!(half.x > 0.0f) || !(half.y > 0.0f) || style.color.w <= 0.0f)
        return;
    if (style.fill != QuadStyle::Fill::None && style.fillAmount <= 0.0f)
        return;
    const ShapeMask::Attributes mask = ShapeMask::ForStyle(style, half, ppu);
    const Color c = style.color;
    auto corner = [&](glm::vec3 p, glm::vec2 local) {
        // The order of these 20 floats must match layout's counts and the attribute names given to
        // Build. Only position and local differ between corners, so interpolation tells each
        // fragment where it lies in the shape.
        vertices.insert(vertices.end(),
                        {p.x,           p.y,           p.z,           c.x,          c.y,
                         c.z,           c.w,           local.x,       local.y,      mask.shape[0],
                         mask.shape[1], mask.shape[2], mask.shape[3], mask.fill[0], mask.fill[1],
                         mask.fill[2],  mask.fill[3],  mask.feather,  mask.form[0], mask.form[1]});
    };
    const float room = std::max(margin, 0.0f);
    // The quad grows but the mask keeps the original half size, so the outline stays put: an
    // extent of 2 with a margin of 0.5 is stretched by 1.25.
    const glm::vec3 right = halfRight * ((extent.x + room) / extent.x);
    const glm::vec3 up = halfUp * ((extent.y + room) / extent.y);
    const glm::vec2 outer = half + glm::vec2(room * ppu);
    corner(centre - right - up, {-outer.x, -outer.y});
    corner(centre + right - up, {outer.x, -outer.y});
    corner(centre + right + up, {outer.x, outer.y});
    corner(centre - right + up, {-outer.x, outer.y});
    ++quads;
}

void WorldShapePass::AddBillboard(glm::vec3 centre, glm::vec2 halfSize, const QuadStyle& style,
                                  float margin) {
    // The view matrix's rows are the camera's right and up axes in world space.
    const glm::vec3 right(camera.view[0][0], camera.view[1][0], camera.view[2][0]);
    // glm indexes columns first, so one fixed second index across three columns reads a row.
    const glm::vec3 up(camera.view[0][1], camera.view[1][1], camera.view[2][1]);
    AddQuad(centre, right * halfSize.x, up * halfSize.y, style, margin);
}

void WorldShapePass::Flush(bool depthTest) {
    // Quads are dropped even when the shader is unusable, or they would pile up until the next
    // Begin.
    if (quads == 0 || !Compile()) {
        vertices.clear();
        quads = 0;
        return;
    }
    const GlFunctions& gl = Gl();
    program.Use();
    BlendedOverlay::Begin(depthTest);
    gl.UniformMatrix4fv(viewProjectionUniform, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The shared index buffer covers MAX_QUADS quads; more go in several calls.
    constexpr size_t FLOATS_PER_QUAD = 4 * FLOATS_PER_VERTEX;
    for (int first = 0; first < quads; first += MAX_QUADS) {
        // 10000 quads go out as 4096, 4096 and 1808.
        const int count = std::min(MAX_QUADS, quads - first);
        vertexBuffer.Upload(vertices.data() + static_cast<size_t>(first) * FLOATS_PER_QUAD,
                            static_cast<size_t>(count) * FLOATS_PER_QUAD * sizeof(float));
        // Comes after the upload, since the attribute pointers refer to the bound vertex buffer.
        layout.Enable();
        indexBuffer.Draw(count);
        layout.Disable();
    }
    BlendedOverlay::End();
    vertices.clear();
    quads = 0;
}

} // namespace Engine
