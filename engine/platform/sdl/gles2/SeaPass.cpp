/*
 * Draws water as flat-shaded triangles whose heights come from the time. BuildGrid emits the still
 * grid and SetStyle uploads it; Draw compiles the shader on first use, asks Covering whether the
 * view sees past the patch, rebuilds the grid if so, then sets uniforms and draws. The grown style
 * replaces the stored one, so the patch does not shrink back by itself as the view changes. Fills
 * runs the same growth without GL and then tests the view's corner rays against the result.
 */
#include "engine/platform/sdl/gles2/SeaPass.h"

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr const char* SEA_VERTEX_SOURCE = R"(#version 100
attribute vec4 a_corners;
attribute vec3 a_corner2;
uniform mat4 u_viewProjection;
uniform float u_time;
uniform vec3 u_waves;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_deep;
uniform vec3 u_shallow;
uniform vec3 u_foam;
uniform vec2 u_foamRange;
uniform vec3 u_eye;
varying lowp vec4 v_color;

// Three long, slow swells in different directions; their weights sum to one.
float Swell(vec2 p) {
    float t = u_time * u_waves.y;
    return 0.55 * sin(dot(p, vec2(0.80, 0.60)) * 0.90 + t * 1.1)
         + 0.30 * sin(dot(p, vec2(-0.60, 0.80)) * 1.60 + t * 1.7)
         + 0.15 * sin(dot(p, vec2(0.10, -0.99)) * 2.70 + t * 2.3);
}

vec3 Lifted(vec2 p) {
    return vec3(p.x, Swell(p) * u_waves.x + u_waves.z, p.y);
}

void main() {
    vec3 p0 = Lifted(a_corners.xy);
    vec3 p1 = Lifted(a_corners.zw);
    vec3 p2 = Lifted(a_corner2.xy);
    vec3 n = normalize(cross(p1 - p0, p2 - p0));
    if (n.y < 0.0)
        n = -n;
    // The facet's mean height, 0 in the deepest trough and 1 on the highest crest.
    float crest = clamp(((p0.y + p1.y + p2.y - 3.0 * u_waves.z) / (3.0 * max(u_waves.x, 0.0001))) * 0.5 + 0.5, 0.0, 1.0);
    vec3 centre = (p0 + p1 + p2) / 3.0;
    vec3 base = mix(u_deep, u_shallow, smoothstep(0.15, 0.85, crest));
    float diffuse = max(dot(n, -u_lightDirection), 0.0);
    vec3 toEye = normalize(u_eye - centre);
    float sparkle = pow(max(dot(reflect(u_lightDirection, n), toEye), 0.0), 60.0);
    vec3 lit = base * (u_ambient + u_lightColor * diffuse) + u_lightColor * sparkle * 0.2;
    float foam = smoothstep(u_foamRange.x, u_foamRange.y, crest);
    v_color = vec4(mix(lit, u_foam, foam * 0.7), 1.0);
    vec3 mine = a_corner2.z < 0.5 ? p0 : (a_corner2.z < 1.5 ? p1 : p2);
    gl_Position = u_viewProjection * vec4(mine, 1.0);
}
)";

// A small integer hash: the grid's nudges depend only on the seed and the point, never on call order.
float Hash01(uint32_t seed, uint32_t x, uint32_t z) {
    // Unsigned products wrap modulo 2^32, which is well defined, so a seed and point give the same
    // nudge on every platform.
    uint32_t h = seed * 0x9E3779B1u ^ x * 0x85EBCA77u ^ z * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Keeps 24 bits because a float holds integers of that size exactly; the result runs from 0 to
    // 1, both included.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}

// Where the view's edge through one clip-space corner meets the water at height level, cut at reach from
// centre when it misses the water or meets it farther out.
glm::vec2 CornerOnWater(const glm::mat4& inverse, glm::vec2 ndc, float level, glm::vec2 centre, float reach) {
    // Unprojects the corner at clip depths -1 and 1, GL's near and far planes; the divide by w
    // below turns the homogeneous results into world points.
    const glm::vec4 nearH = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farH = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 nearPoint = glm::vec3(nearH) / nearH.w;
    const glm::vec3 farPoint = glm::vec3(farH) / farH.w;
    const glm::vec3 direction = farPoint - nearPoint;
    glm::vec2 hit{farPoint.x, farPoint.z};
    // Only a ray that starts above the water and heads down can meet it; any other keeps the far
    // point. From y 10 to y -30 with level 0, t is -10 / -40 = 0.25. Capping t at 1 stops the ray
    // at the far plane.
    if (direction.y < 0.0f && nearPoint.y > level) {
        const float t = (level - nearPoint.y) / direction.y;
        const glm::vec3 p = nearPoint + direction * std::min(t, 1.0f);
        hit = {p.x, p.z};
    }
    const glm::vec2 offset = hit - centre;
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // Scaling the offset keeps its direction: with reach 160, a hit 200 units away is pulled in by
    // 0.8.
    return length > reach ? centre + offset * (reach / length) : hit;
}

// Where the view's edge through one clip-space corner meets the plane at height level, if it does so
// before the far plane.
bool CornerMeetsPlane(const glm::mat4& inverse, glm::vec2 ndc, float level, glm::vec2& hit) {
    const glm::vec4 nearH = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farH = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 nearPoint = glm::vec3(nearH) / nearH.w;
    const glm::vec3 farPoint = glm::vec3(farH) / farH.w;
    const glm::vec3 direction = farPoint - nearPoint;
    // The negated comparisons also reject NaN, which a matrix without an inverse can produce.
    if (!(direction.y < 0.0f) || !(nearPoint.y > level))
        return false;
    const float t = (level - nearPoint.y) / direction.y;
    if (!(t <= 1.0f))
        return false;
    hit = {nearPoint.x + direction.x * t, nearPoint.z + direction.z * t};
    return true;
}

} // namespace

// Covering may have cut a distant hit at MAX_REACH, so its patch need not hold every real hit;
// each corner ray is therefore met again with the plane, uncut. Four corners suffice because both
// the patch and the view's outline on a plane are convex.
bool SeaPass::Fills(const SeaStyle& style, const glm::mat4& viewProjection) {
    const SeaStyle covering = Covering(style, viewProjection);
    const glm::mat4 inverse = glm::inverse(viewProjection);
    const glm::vec2 low = covering.center - covering.size * 0.5f;
    const glm::vec2 high = covering.center + covering.size * 0.5f;
    // The water lies between its troughs and its crests; the view's rays cross both inside the patch.
    const float reach = std::abs(covering.waveHeight);
    static constexpr glm::vec2 CORNERS[] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}};
    for (const glm::vec2 corner : CORNERS) {
        // With level 0 and wave height 0.22 the planes lie at -0.22 and 0.22; one miss on either
        // settles the answer.
        for (const float level : {covering.level - reach, covering.level + reach}) {
            glm::vec2 hit;
            if (!CornerMeetsPlane(inverse, corner, level, hit))
                return false;
            if (!(hit.x >= low.x && hit.x <= high.x && hit.y >= low.y && hit.y <= high.y))
                return false;
        }
    }
    return true;
}

SeaStyle SeaPass::Covering(const SeaStyle& style, const glm::mat4& viewProjection) {
    const glm::mat4 inverse = glm::inverse(viewProjection);
    // The same floor as in BuildGrid; the two must agree, or growth by whole cells would not match
    // the grid's cells.
    const float cell = std::max(style.cellSize, 0.05f);
    // Waves and the facets' nudges move the rim by less than a cell; two keep it out of sight.
    const float margin = 2.0f * cell;
    glm::vec2 low = style.center - style.size * 0.5f;
    glm::vec2 high = style.center + style.size * 0.5f;
    bool inside = true;
    static constexpr glm::vec2 CORNERS[] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}};
    for (const glm::vec2 corner : CORNERS) {
        const glm::vec2 hit = CornerOnWater(inverse, corner, style.level, style.center, MAX_REACH);
        // A corner without a finite hit is left out, so it can neither grow the patch nor put NaN
        // into its bounds.
        if (!std::isfinite(hit.x) || !std::isfinite(hit.y))
            continue;
        inside = inside && hit.x >= low.x && hit.x <= high.x && hit.y >= low.y && hit.y <= high.y;
        low = glm::min(low, hit - margin);
        high = glm::max(high, hit + margin);
    }
    // The widened bounds are dropped here and the style returns unchanged, which is how Draw knows
    // that no upload is needed.
    if (inside)
        return style;
    // Grow by whole cells on each side, so the grid keeps its cell size.
    const glm::vec2 oldLow = style.center - style.size * 0.5f;
    const glm::vec2 oldHigh = style.center + style.size * 0.5f;
    // With cell 1.5, an old edge at -24 and a wanted edge at -30.2, 6.2 / 1.5 rounds up to 5 cells
    // and the new edge is -31.5. A side that needs no growth adds 0 cells.
    low = oldLow - glm::ceil((oldLow - low) / cell) * cell;
    high = oldHigh + glm::ceil((high - oldHigh) / cell) * cell;
    SeaStyle grown = style;
    grown.center = (low + high) * 0.5f;
    grown.size = high - low;
    return grown;
}

void SeaPass::BuildGrid(const SeaStyle& style, std::vector<float>& out) {
    out.clear();
    const float cell = std::max(style.cellSize, 0.05f);
    // A 48 by 72 patch with cell 1.5 gives 32 by 48 cells. Rounding up means the step below can be
    // shorter than the cell, so the grid ends exactly on the patch's edge.
    const int nx = std::max(1, static_cast<int>(std::ceil(style.size.x / cell)));
    const int nz = std::max(1, static_cast<int>(std::ceil(style.size.y / cell)));
    const glm::vec2 origin = style.center - style.size * 0.5f;
    const glm::vec2 step{style.size.x / static_cast<float>(nx), style.size.y / static_cast<float>(nz)};
    // Staying under half a step keeps neighbouring points from crossing: at 0.45 each, two that
    // approach along an axis still stand 0.1 step apart.
    const float jitter = std::clamp(style.jitter, 0.0f, 0.45f);
    auto point = [&](int ix, int iz) {
        glm::vec2 p = origin + step * glm::vec2(static_cast<float>(ix), static_cast<float>(iz));
        // The rim stays straight so the patch keeps its rectangle.
        if (ix > 0 && ix < nx && iz > 0 && iz < nz) {
            const auto ux = static_cast<uint32_t>(ix);
            const auto uz = static_cast<uint32_t>(iz);
            p.x += (Hash01(style.seed, ux, uz) - 0.5f) * 2.0f * jitter * step.x;
            // The next seed gives z a hash of its own; sharing the one for x would push every
            // point along the same diagonal.
            p.y += (Hash01(style.seed + 1u, ux, uz) - 0.5f) * 2.0f * jitter * step.y;
        }
        return p;
    };
    auto facet = [&](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        // Seven floats per vertex, in the order of the shader's a_corners and a_corner2;
        // FLOATS_PER_VERTEX and layout{4, 3} must change with them.
        for (int corner = 0; corner < 3; ++corner)
            out.insert(out.end(), {a.x, a.y, b.x, b.y, c.x, c.y, static_cast<float>(corner)});
    };
    out.reserve(static_cast<size_t>(nx) * static_cast<size_t>(nz) * 6 * FLOATS_PER_VERTEX);
    for (int iz = 0; iz < nz; ++iz) {
        for (int ix = 0; ix < nx; ++ix) {
            // Neighbouring cells recompute shared points from the same indices and get identical
            // positions, so no gaps open between facets.
            const glm::vec2 p00 = point(ix, iz);
            const glm::vec2 p10 = point(ix + 1, iz);
            const glm::vec2 p01 = point(ix, iz + 1);
            const glm::vec2 p11 = point(ix + 1, iz + 1);
            // Alternating diagonals keep the facets from lining up into visible stripes.
            if (((ix + iz) & 1) == 0) {
                facet(p00, p01, p11);
                facet(p00, p11, p10);
            } else {
                facet(p00, p01, p10);
                facet(p10, p01, p11);
            }
        }
    }
}

void SeaPass::Init(ShaderDialect shaderDialect, const SeaStyle& seaStyle) {
    // Must be stored before the first Compile, which builds only once and uses the dialect it
    // finds.
    dialect = shaderDialect;
    SetStyle(seaStyle);
}

bool SeaPass::Compile() {
    if (compileTried)
        return program.IsValid();
    // Set before building, so a failed shader is not built again on every frame.
    compileTried = true;
    if (!program.Build("sea", SEA_VERTEX_SOURCE, {"a_corners", "a_corner2"}, dialect))
        return false;
    time = program.Uniform("u_time");
    waves = program.Uniform("u_waves");
    deepColor = program.Uniform("u_deep");
    shallowColor = program.Uniform("u_shallow");
    foamColor = program.Uniform("u_foam");
    foamRange = program.Uniform("u_foamRange");
    eye = program.Uniform("u_eye");
    return true;
}

void SeaPass::SetStyle(const SeaStyle& seaStyle) {
    style = seaStyle;
    BuildGrid(style, scratch);
    buffer.Upload(scratch.data(), scratch.size() * sizeof(float));
    // The default patch gives 32 * 48 cells * 6 = 9216 vertices, or 64512 floats.
    vertexCount = static_cast<GLsizei>(scratch.size() / FLOATS_PER_VERTEX);
}

void SeaPass::Draw(const CameraMatrices& camera, const DirectionalLight& light, float timeSeconds) {
    if (!Compile())
        return;
    const SeaStyle covering = Covering(style, camera.ViewProjection());
    // Compares against the stored style, so the grid is rebuilt only on frames where the patch has
    // to grow.
    if (covering.size != style.size || covering.center != style.center)
        SetStyle(covering);
    const GlFunctions& gl = Gl();
    program.Use(camera, light);
    // GL state outlives each draw call, so the depth, blend and cull settings this pass depends on
    // are set here.
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LEQUAL);
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
    // Facet winding does not matter: the shader turns downward normals up, and both sides are
    // drawn.
    gl.Disable(GL_CULL_FACE);
    gl.Uniform1f(time, timeSeconds);
    gl.Uniform3f(waves, style.waveHeight, style.waveSpeed, style.level);
    gl.Uniform3f(deepColor, style.deep.x, style.deep.y, style.deep.z);
    gl.Uniform3f(shallowColor, style.shallow.x, style.shallow.y, style.shallow.z);
    gl.Uniform3f(foamColor, style.foam.x, style.foam.y, style.foam.z);
    gl.Uniform2f(foamRange, style.foamStart, style.foamEnd);
    gl.Uniform3f(eye, camera.position.x, camera.position.y, camera.position.z);
    buffer.Bind();
    layout.Enable();
    gl.DrawArrays(GL_TRIANGLES, 0, vertexCount);
    layout.Disable();
}

} // namespace Engine
