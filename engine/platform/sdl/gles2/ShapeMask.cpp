/*
 * Builds shader sources that cut shapes out of quads by signed distance, and the per-vertex values
 * that drive them. ForStyle turns a QuadStyle into pixel sizes and numeric codes; the vertex
 * header passes them through, and the fragment code turns them into coverage from 0 to 1.
 * IsPlainBox tells which attributes the shorter box fragment can handle. The codes written by
 * ForStyle and the thresholds tested in the GLSL must change together.
 */
#include "engine/platform/sdl/gles2/ShapeMask.h"

#include <algorithm>

namespace Engine {

namespace {

// The shape's own attributes, handed to the fragment stage unchanged.
constexpr std::string_view VERTEX_HEADER = R"(#version 100
attribute vec2 a_local;
attribute vec4 a_shape;
attribute vec4 a_fill;
attribute float a_feather;
attribute vec2 a_form;
varying vec2 v_local;
varying vec4 v_shape;
varying vec4 v_fill;
varying float v_feather;
varying vec2 v_form;
void PassShape() {
    v_local = a_local;
    v_shape = a_shape;
    v_fill = a_fill;
    v_feather = a_feather;
    v_form = a_form;
}
)";

// Pixel distances need more than mediump's ten bits on big screens; use highp where the GPU has it.
constexpr std::string_view FRAGMENT_HEADER = R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 v_local;
varying vec4 v_shape;
varying vec4 v_fill;
varying float v_feather;
varying vec2 v_form;
)";

// Negative inside, 0 on the outline, positive outside. For half size (10, 5), radius 2 and point
// (12, 0), q is (4, -3), so the distance is 4 + 0 - 2 = 2 pixels.
constexpr std::string_view BOX_DISTANCE = R"(
float BoxDistance(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + vec2(radius);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
)";

// The same steps as the full function for a box without a fill mask. A software rasteriser runs every
// branch of a shader for every pixel, so plain quads are far cheaper without the other outlines.
constexpr std::string_view BOX_SOURCE = R"(
float ShapeMask(vec2 local, vec4 shape, vec4 fill, float feather, vec2 form) {
    vec2 halfSize = shape.xy;
    if (halfSize.x <= 0.0)
        return 1.0;
    float d = BoxDistance(local, halfSize, shape.z);
    if (shape.w > 0.0)
        d = abs(d + shape.w * 0.5) - shape.w * 0.5;
    return clamp(0.5 - d / max(feather, 1.0), 0.0, 1.0);
}
)";

// Form codes are 0 box, 1 trapezoid, 2 arc and 3 star; fill codes are 0 none, 1 horizontal and 2
// radial. They arrive as interpolated floats, so the tests sit halfway between codes. A ring lies
// inside the outline: at width 4, d = -2 stays -2, while d = -5 becomes 1, outside. Arcs skip that
// step because their distance already describes a band. The radial angle starts at positive y and
// grows towards positive x, with fill.w choosing the direction.
constexpr std::string_view SOURCE = R"(
const float TAU = 6.28318531;
// Bottom half width r1, top half width r2, half height he.
float TrapezoidDistance(vec2 p, float r1, float r2, float he) {
    vec2 k1 = vec2(r2, he);
    vec2 k2 = vec2(r2 - r1, 2.0 * he);
    p.x = abs(p.x);
    vec2 ca = vec2(p.x - min(p.x, (p.y < 0.0) ? r1 : r2), abs(p.y) - he);
    vec2 cb = p - k1 + k2 * clamp(dot(k1 - p, k2) / dot(k2, k2), 0.0, 1.0);
    float s = (cb.x < 0.0 && ca.y < 0.0) ? -1.0 : 1.0;
    return s * sqrt(min(dot(ca, ca), dot(cb, cb)));
}
// The outline is moved in by the radius before it is rounded, so the rounded shape keeps to its box.
float RoundedTrapezoidDistance(vec2 p, vec2 halfSize, float radius, float taper) {
    float slope = (halfSize.x * taper - halfSize.x) / (2.0 * halfSize.y);
    float shift = radius * sqrt(1.0 + slope * slope);
    float bottom = max(halfSize.x + slope * radius - shift, 0.0);
    float top = max(halfSize.x * taper - slope * radius - shift, 0.0);
    return TrapezoidDistance(p, bottom, top, max(halfSize.y - radius, 0.01)) - radius;
}
// A band of half width rb along the circle of radius ra, halfSweep radians either side of the top.
float ArcDistance(vec2 p, float halfSweep, float ra, float rb) {
    vec2 sc = vec2(sin(halfSweep), cos(halfSweep));
    p.x = abs(p.x);
    return ((sc.y * p.x > sc.x * p.y) ? length(p - sc * ra) : abs(length(p) - ra)) - rb;
}
// Outer radius r, inner corners at rf * r; folded into one half point by the star's mirror lines.
float StarDistance(vec2 p, float r, float rf) {
    const vec2 k1 = vec2(0.809016994, -0.587785252);
    const vec2 k2 = vec2(-0.809016994, -0.587785252);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(k1, p), 0.0) * k1;
    p -= 2.0 * max(dot(k2, p), 0.0) * k2;
    p.x = abs(p.x);
    p.y -= r;
    vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
float ShapeMask(vec2 local, vec4 shape, vec4 fill, float feather, vec2 form) {
    vec2 halfSize = shape.xy;
    if (halfSize.x <= 0.0)
        return 1.0;
    float radius = shape.z;
    float d;
    bool banded = shape.w > 0.0;
    if (form.x > 2.5) {
        // The star's points reach 0.81 of its radius down and 0.95 across: centred, it fills the box.
        float r = min(halfSize.x, halfSize.y) * 1.04;
        d = StarDistance(local + vec2(0.0, 0.0955 * r), r - radius, form.y) - radius;
    } else if (form.x > 1.5) {
        float ra = min(halfSize.x, halfSize.y) - shape.w * 0.5;
        d = ArcDistance(local, form.y, ra, shape.w * 0.5);
        banded = false;
    } else if (form.x > 0.5) {
        d = RoundedTrapezoidDistance(local, halfSize, radius, form.y);
    } else {
        d = BoxDistance(local, halfSize, radius);
    }
    if (banded)
        d = abs(d + shape.w * 0.5) - shape.w * 0.5;
    float alpha = clamp(0.5 - d / max(feather, 1.0), 0.0, 1.0);
    if (fill.x > 1.5) {
        if (fill.y < 1.0) {
            float angle = atan(local.x, local.y);
            float swept = mod((angle - fill.z) * fill.w, TAU);
            alpha *= clamp((fill.y * TAU - swept) * length(local) + 0.5, 0.0, 1.0);
        }
    } else if (fill.x > 0.5) {
        float t = (local.x + halfSize.x) / (2.0 * halfSize.x);
        if (fill.z > 0.5)
            t = 1.0 - t;
        alpha *= clamp((fill.y - t) * 2.0 * halfSize.x + 0.5, 0.0, 1.0);
    }
    return alpha;
}
)";

// Both variants define ShapeMask with the same signature, so this wrapper serves either and a body
// needs to call only ShapeCoverage.
constexpr std::string_view COVERAGE = R"(
float ShapeCoverage() {
    return ShapeMask(v_local, v_shape, v_fill, v_feather, v_form);
}
)";

constexpr float PI = 3.14159265f;

} // namespace

// The body must call PassShape, or the fragment stage reads undefined varyings. It must not bring
// its own version line, since the header already opens with one.
std::string ShapeMask::ComposeVertex(std::string_view body) {
    std::string source(VERTEX_HEADER);
    source += body;
    return source;
}

// GLSL needs a function declared before its use, so the order is distance helpers, mask, wrapper,
// then body.
std::string ShapeMask::ComposeFragment(std::string_view body) {
    std::string source(FRAGMENT_HEADER);
    source += BOX_DISTANCE;
    source += SOURCE;
    source += COVERAGE;
    source += body;
    return source;
}

// Takes BOX_SOURCE in place of SOURCE, never both, as each defines ShapeMask.
std::string ShapeMask::ComposeBoxFragment(std::string_view body) {
    std::string source(FRAGMENT_HEADER);
    source += BOX_DISTANCE;
    source += BOX_SOURCE;
    source += COVERAGE;
    source += body;
    return source;
}

// Rounded corners and rings still count as plain, because the box source handles them; only
// another form or a partial fill needs the full one.
bool ShapeMask::IsPlainBox(const Attributes& attributes) {
    return attributes.form[0] < 0.5f && attributes.fill[0] < 0.5f;
}

ShapeMask::Attributes ShapeMask::ForStyle(const QuadStyle& style, glm::vec2 half, float pixelsPerUnit) {
    Attributes a;
    // Limited to the shorter half side: half (40, 10) with a 16 pixel radius gives 10, a pill.
    // Neither half may be negative, since std::clamp needs its lower bound not to exceed the
    // upper.
    const float radius = std::clamp(style.cornerRadius * pixelsPerUnit, 0.0f, std::min(half.x, half.y));
    const float ring = std::max(style.ringThickness * pixelsPerUnit, 0.0f);
    a.shape[0] = half.x;
    a.shape[1] = half.y;
    a.shape[2] = radius;
    a.shape[3] = ring;
    // A full fill keeps the whole shape: no mask, so the quad takes a short shader.
    const bool partial = style.fillAmount < 1.0f;
    if (partial && style.fill == QuadStyle::Fill::Horizontal) {
        a.fill[0] = 1.0f;
        // The share of the width that stays: at 0.25 on a box 100 pixels wide, the mask's edge
        // falls 25 pixels from the starting side.
        a.fill[1] = std::clamp(style.fillAmount, 0.0f, 1.0f);
        a.fill[2] = style.fromRight ? 1.0f : 0.0f;
    } else if (partial && style.fill == QuadStyle::Fill::Radial360) {
        a.fill[0] = 2.0f;
        a.fill[1] = std::clamp(style.fillAmount, 0.0f, 1.0f);
        // The shader's angles are in radians, so a start of 90 degrees becomes about 1.571.
        a.fill[2] = style.radialStartDegrees * PI / 180.0f;
        a.fill[3] = style.clockwise ? 1.0f : -1.0f;
    }
    // Taken in pixels as it stands, unlike radius and ring. At least 1 keeps a pixel-wide soft
    // edge and avoids dividing by zero.
    a.feather = std::max(style.feather, 1.0f);
    switch (style.form) {
    case QuadStyle::Form::Box:
        break;
    case QuadStyle::Form::Trapezoid:
        a.form[0] = 1.0f;
        // The top width as a share of the bottom: 1 gives a rectangle, 0 a triangle.
        a.form[1] = std::clamp(style.formParameter, 0.0f, 1.0f);
        break;
    case QuadStyle::Form::Arc:
        a.form[0] = 2.0f;
        // The style gives the whole sweep, the shader wants half on either side of the top: 180
        // degrees becomes 90, about 1.571 radians.
        a.form[1] = std::clamp(style.formParameter, 0.0f, 360.0f) * 0.5f * PI / 180.0f;
        // Keeps the band's centre radius from going negative. With half (20, 20) a ring of 30
        // becomes 20, so the radius is 10 and the band runs from the centre to the rim.
        a.shape[3] = std::min(ring, std::min(half.x, half.y));
        break;
    case QuadStyle::Form::Star:
        a.form[0] = 3.0f;
        // Inner corner radius as a share of the outer; the floor keeps the arms from shrinking to
        // bare lines.
        a.form[1] = std::clamp(style.formParameter, 0.05f, 1.0f);
        break;
    }
    return a;
}

} // namespace Engine
