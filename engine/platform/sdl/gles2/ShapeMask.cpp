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
varying vec2 v_local;
varying vec4 v_shape;
varying vec4 v_fill;
varying float v_feather;
void PassShape() {
    v_local = a_local;
    v_shape = a_shape;
    v_fill = a_fill;
    v_feather = a_feather;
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
)";

constexpr std::string_view SOURCE = R"(
const float TAU = 6.28318531;
float ShapeMask(vec2 local, vec4 shape, vec4 fill, float feather) {
    vec2 halfSize = shape.xy;
    if (halfSize.x <= 0.0)
        return 1.0;
    float radius = shape.z;
    vec2 q = abs(local) - halfSize + vec2(radius);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    if (shape.w > 0.0)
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
float ShapeCoverage() {
    return ShapeMask(v_local, v_shape, v_fill, v_feather);
}
)";

constexpr float PI = 3.14159265f;

} // namespace

std::string ShapeMask::ComposeVertex(std::string_view body) {
    std::string source(VERTEX_HEADER);
    source += body;
    return source;
}

std::string ShapeMask::ComposeFragment(std::string_view body) {
    std::string source(FRAGMENT_HEADER);
    source += SOURCE;
    source += body;
    return source;
}

ShapeMask::Attributes ShapeMask::ForStyle(const QuadStyle& style, glm::vec2 half, float pixelsPerUnit) {
    Attributes a;
    const float radius = std::clamp(style.cornerRadius * pixelsPerUnit, 0.0f, std::min(half.x, half.y));
    const float ring = std::max(style.ringThickness * pixelsPerUnit, 0.0f);
    a.shape[0] = half.x;
    a.shape[1] = half.y;
    a.shape[2] = radius;
    a.shape[3] = ring;
    if (style.fill == QuadStyle::Fill::Horizontal) {
        a.fill[0] = 1.0f;
        a.fill[1] = std::clamp(style.fillAmount, 0.0f, 1.0f);
        a.fill[2] = style.fromRight ? 1.0f : 0.0f;
    } else if (style.fill == QuadStyle::Fill::Radial360) {
        a.fill[0] = 2.0f;
        a.fill[1] = std::clamp(style.fillAmount, 0.0f, 1.0f);
        a.fill[2] = style.radialStartDegrees * PI / 180.0f;
        a.fill[3] = style.clockwise ? 1.0f : -1.0f;
    }
    a.feather = std::max(style.feather, 1.0f);
    return a;
}

} // namespace Engine
