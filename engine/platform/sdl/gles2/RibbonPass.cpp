/*
 * Turns polylines into triangles on the CPU and draws them together. Add passes each line to
 * BuildRibbon, which drops repeated points, cuts dashes if asked and has EmitStrip append vertices
 * to the shared store; Flush uploads the store, draws it in one call and empties it. The shader
 * then fades the edges from two numbers carried by each vertex. Init comes first, as it sets the
 * dialect that Compile uses.
 */
#include "engine/platform/sdl/gles2/RibbonPass.h"

#include "engine/platform/sdl/gles2/BlendedOverlay.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace Engine {

namespace {

constexpr const char* RIBBON_VERTEX_SOURCE = R"(#version 100
attribute vec3 a_position;
attribute vec4 a_color;
attribute vec2 a_edge;
uniform mat4 u_viewProjection;
varying lowp vec4 v_color;
varying mediump vec2 v_edge;
void main() {
    v_color = a_color;
    v_edge = a_edge;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// With softness 0.5 the ribbon is solid out to 0.5 of its half-width, at half alpha at 0.75 and
// clear at 1. The 0.001 floor keeps the two smoothstep edges apart, as GLSL leaves equal edges
// undefined.
constexpr const char* RIBBON_FRAGMENT_SOURCE = R"(#version 100
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_edge;
void main() {
    float fade = 1.0 - smoothstep(1.0 - max(v_edge.y, 0.001), 1.0, abs(v_edge.x));
    gl_FragColor = vec4(v_color.rgb, v_color.a * fade);
}
)";

// Shorter dash periods than this would only turn a line into noise and flood the vertex store.
constexpr float MIN_DASH_PERIOD = 0.01f;

// Unit vector across the segment in the x-z plane, its height change ignored: heading along +z
// gives +x, heading along +x gives -z.
glm::vec3 Side(glm::vec3 from, glm::vec3 to) {
    const glm::vec2 d = Math::Normalize(glm::vec2(to.x - from.x, to.z - from.z));
    return {d.y, 0.0f, -d.x};
}

// One solid stretch: a strip of quads, with mitred joints so the width holds through bends. arcStart is
// how far along the whole ribbon (of length total) the stretch begins, for the blend to the end width
// and colour.
void EmitStrip(std::span<const glm::vec3> pts, const RibbonStyle& style, float arcStart, float total,
               std::vector<float>& out) {
    if (pts.size() < 2)
        return;
    const float endWidth = style.endWidth.value_or(style.width);
    const Color endColor = style.endColor.value_or(style.color);
    auto directionAt = [&](size_t i) {
        if (i == 0)
            return Side(pts[0], pts[1]);
        if (i + 1 == pts.size())
            return Side(pts[i - 1], pts[i]);
        const glm::vec3 a = Side(pts[i - 1], pts[i]);
        const glm::vec3 b = Side(pts[i], pts[i + 1]);
        // At a right-angle bend mid lies 45 degrees from a, so it is stretched by 1 / 0.707 to
        // about 1.41 and the width holds; from a 120-degree turn on, the stretch stays at 2. A
        // line doubling straight back has no middle and keeps the incoming side.
        const glm::vec3 mid = Math::Normalize(a + b);
        if (mid == glm::vec3(0.0f))
            return a;
        // Sharp bends would throw the mitre far out; twice the width is plenty.
        const float cosHalf = std::max(glm::dot(mid, a), 0.5f);
        return mid / cosHalf;
    };
    const float soft = std::clamp(style.edgeSoftness, 0.0f, 1.0f);
    float arc = arcStart;
    // Reads arc as it stands, so the loop must add a segment's length before asking for the point
    // at its end. Widths 0.2 and 0.6, halfway along, give a half-width of 0.2.
    auto sideAt = [&](size_t i, Color& color) {
        const float t = total > 0.0f ? std::clamp(arc / total, 0.0f, 1.0f) : 0.0f;
        color = glm::mix(style.color, endColor, t);
        return directionAt(i) * (0.5f * (style.width + (endWidth - style.width) * t));
    };
    auto vertex = [&](glm::vec3 p, Color c, float across) {
        // Nine floats, in the order the layout {3, 4, 2} and FLOATS_PER_VERTEX expect.
        out.insert(out.end(), {p.x, p.y, p.z, c.x, c.y, c.z, c.w, across, soft});
    };
    Color previousColor;
    glm::vec3 previous = sideAt(0, previousColor);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        arc += glm::distance(pts[i], pts[i + 1]);
        Color nextColor;
        const glm::vec3 next = sideAt(i + 1, nextColor);
        const glm::vec3 l0 = pts[i] - previous;
        const glm::vec3 r0 = pts[i] + previous;
        const glm::vec3 l1 = pts[i + 1] - next;
        const glm::vec3 r1 = pts[i + 1] + next;
        vertex(l0, previousColor, -1.0f);
        vertex(r0, previousColor, 1.0f);
        vertex(r1, nextColor, 1.0f);
        vertex(l0, previousColor, -1.0f);
        vertex(r1, nextColor, 1.0f);
        vertex(l1, nextColor, -1.0f);
        previous = next;
        previousColor = nextColor;
    }
}

} // namespace

void RibbonPass::BuildRibbon(std::span<const glm::vec3> input, const RibbonStyle& style,
                             std::vector<float>& out) {
    // Repeated points have no direction; leave them out.
    thread_local std::vector<glm::vec3> points;
    points.clear();
    // A long trail's worth up front: a line that grows point by point never grows the store mid-stroke.
    points.reserve(std::max<size_t>(input.size(), RESERVED_POINTS));
    for (const glm::vec3& p : input) {
        if (points.empty() || glm::distance(points.back(), p) > 1e-5f)
            points.push_back(p);
    }
    if (points.size() < 2 || (style.width <= 0.0f && style.endWidth.value_or(style.width) <= 0.0f))
        return;
    float total = 0.0f;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        total += glm::distance(points[i], points[i + 1]);
    const float period = style.dashLength + std::max(style.gapLength, 0.0f);
    // Without a gap the dashes would touch, so that case is drawn solid as well.
    if (style.dashLength <= 0.0f || style.gapLength <= 0.0f || period < MIN_DASH_PERIOD) {
        EmitStrip(points, style, 0.0f, total, out);
        return;
    }
    // Walk the line, cutting it into dashes that may bend round corners.
    thread_local std::vector<glm::vec3> dash;
    dash.reserve(std::max<size_t>(points.size(), RESERVED_POINTS));
    size_t segment = 0;
    float segmentStart = 0.0f;
    // segment and segmentStart only move forward, so the distances asked for must not decrease;
    // each dash asks for its start and then its end, and the next start lies past that.
    auto pointAt = [&](float s) {
        while (segment + 2 < points.size() &&
               segmentStart + glm::distance(points[segment], points[segment + 1]) < s) {
            segmentStart += glm::distance(points[segment], points[segment + 1]);
            ++segment;
        }
        const float length = glm::distance(points[segment], points[segment + 1]);
        const float t = length > 0.0f ? std::clamp((s - segmentStart) / length, 0.0f, 1.0f) : 0.0f;
        return points[segment] + (points[segment + 1] - points[segment]) * t;
    };
    auto append = [&](glm::vec3 p) {
        if (dash.empty() || glm::distance(dash.back(), p) > 1e-5f)
            dash.push_back(p);
    };
    // A line of lengths 3 and 4 with dash 2 and gap 1 gives the stretches 0 to 2, 3 to 5 and 6 to
    // 7, the last cut off at the total.
    for (float start = 0.0f; start < total; start += period) {
        const float end = std::min(start + style.dashLength, total);
        dash.clear();
        append(pointAt(start));
        float corner = segmentStart;
        for (size_t i = segment; i + 1 < points.size(); ++i) {
            corner += glm::distance(points[i], points[i + 1]);
            if (corner >= end)
                break;
            // Corners before the dash's end are kept so it bends with the line; one that falls on
            // its start is dropped by append.
            append(points[i + 1]);
        }
        append(pointAt(end));
        EmitStrip(dash, style, start, total, out);
    }
}

void RibbonPass::Init(ShaderDialect shaderDialect) {
    dialect = shaderDialect;
    // Room for a few long trails, so a path drawn across the whole sea does not grow the store mid-stroke.
    vertices.reserve(RESERVED_POINTS * 6 * FLOATS_PER_VERTEX);
}

bool RibbonPass::Compile() {
    if (compileTried)
        return program.IsValid();
    // Set before the build, so a failure is not tried again each frame.
    compileTried = true;
    if (!program.Build("ribbon", RIBBON_VERTEX_SOURCE, RIBBON_FRAGMENT_SOURCE,
                       {"a_position", "a_color", "a_edge"}, dialect))
        return false;
    viewProjection = program.Uniform("u_viewProjection");
    return true;
}

void RibbonPass::Add(std::span<const glm::vec3> points, const RibbonStyle& style) {
    BuildRibbon(points, style, vertices);
}

void RibbonPass::Flush(const CameraMatrices& camera) {
    // An empty queue does not build the shader; a failed build still drops the queue, which would
    // otherwise grow from frame to frame.
    if (vertices.empty() || !Compile()) {
        vertices.clear();
        return;
    }
    const GlFunctions& gl = Gl();
    program.Use();
    BlendedOverlay::Begin(false);
    const glm::mat4 vp = camera.ViewProjection();
    gl.UniformMatrix4fv(viewProjection, 1, GL_FALSE, glm::value_ptr(vp));
    buffer.Upload(vertices.data(), vertices.size() * sizeof(float));
    layout.Enable();
    gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / FLOATS_PER_VERTEX));
    layout.Disable();
    BlendedOverlay::End();
    vertices.clear();
}

} // namespace Engine
