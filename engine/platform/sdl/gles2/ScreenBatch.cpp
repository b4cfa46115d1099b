#include "engine/platform/sdl/gles2/ScreenBatch.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstdint>

namespace Engine {

namespace {

constexpr const char* VERTEX_SOURCE = R"(#version 100
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
attribute vec2 a_local;
attribute vec4 a_shape;
attribute vec4 a_fill;
uniform mat4 u_projection;
varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_local;
varying vec4 v_shape;
varying vec4 v_fill;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_local = a_local;
    v_shape = a_shape;
    v_fill = a_fill;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// Pixel distances need more than mediump's ten bits on big screens; use highp where the GPU has it.
constexpr const char* FRAGMENT_SOURCE = R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_atlas;
varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_local;
varying vec4 v_shape;
varying vec4 v_fill;
const float TAU = 6.28318531;
void main() {
    float alpha = v_color.a * texture2D(u_atlas, v_uv).a;
    vec2 halfSize = v_shape.xy;
    if (halfSize.x > 0.0) {
        float radius = v_shape.z;
        vec2 q = abs(v_local) - halfSize + vec2(radius);
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        if (v_shape.w > 0.0)
            d = abs(d + v_shape.w * 0.5) - v_shape.w * 0.5;
        alpha *= clamp(0.5 - d, 0.0, 1.0);
        if (v_fill.x > 1.5) {
            if (v_fill.y < 1.0) {
                float angle = atan(v_local.x, v_local.y);
                float swept = mod((angle - v_fill.z) * v_fill.w, TAU);
                float r = length(v_local);
                alpha *= clamp((v_fill.y * TAU - swept) * r + 0.5, 0.0, 1.0);
            }
        } else if (v_fill.x > 0.5) {
            float t = (v_local.x + halfSize.x) / (2.0 * halfSize.x);
            if (v_fill.z > 0.5)
                t = 1.0 - t;
            alpha *= clamp((v_fill.y - t) * 2.0 * halfSize.x + 0.5, 0.0, 1.0);
        }
    }
    gl_FragColor = vec4(v_color.rgb, alpha);
}
)";

constexpr float PI = 3.14159265f;

} // namespace

bool ScreenBatch::Init(ShaderDialect dialect, std::shared_ptr<const FontAtlas> fontAtlas) {
    font = std::move(fontAtlas);
    atlas = std::make_unique<GlTexture>();
    if (font) {
        atlas->UploadAlpha(font->AtlasPixels(), font->AtlasSize());
    } else {
        // Without a font the atlas is one opaque texel, enough for every shape.
        const uint8_t opaque[4] = {255, 255, 255, 255};
        atlas->UploadAlpha(opaque, {2, 2});
    }
    std::vector<uint16_t> indices;
    indices.reserve(static_cast<size_t>(MAX_QUADS) * 6);
    for (int q = 0; q < MAX_QUADS; ++q) {
        const auto b = static_cast<uint16_t>(q * 4);
        indices.insert(indices.end(), {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2), b,
                                       static_cast<uint16_t>(b + 2), static_cast<uint16_t>(b + 3)});
    }
    indexBuffer.Upload(indices.data(), indices.size() * sizeof(uint16_t));
    vertices.reserve(static_cast<size_t>(MAX_QUADS) * 4 * FLOATS_PER_VERTEX);
    if (!program.Build("screen batch", VERTEX_SOURCE, FRAGMENT_SOURCE,
                       {"a_position", "a_uv", "a_color", "a_local", "a_shape", "a_fill"}, dialect))
        return false;
    projection = program.Uniform("u_projection");
    sampler = program.Uniform("u_atlas");
    return true;
}

void ScreenBatch::Begin(glm::ivec2 screenSize) {
    screen = glm::max(screenSize, glm::ivec2(1));
    vertices.clear();
    quads = 0;
    alphaStack.clear();
    groupAlpha = 1.0f;
}

void ScreenBatch::PushGroupAlpha(float alpha) {
    alphaStack.push_back(groupAlpha);
    groupAlpha *= std::clamp(alpha, 0.0f, 1.0f);
}

void ScreenBatch::PopGroupAlpha() {
    if (alphaStack.empty())
        return;
    groupAlpha = alphaStack.back();
    alphaStack.pop_back();
}

void ScreenBatch::Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color color,
                       const float shape[4], const float fill[4]) {
    if (quads == MAX_QUADS)
        Flush();
    const glm::vec2 centre = (min + max) * 0.5f;
    const float a = color.w * groupAlpha;
    auto corner = [&](glm::vec2 p, glm::vec2 uv) {
        const glm::vec2 local = p - centre;
        vertices.insert(vertices.end(),
                        {p.x, p.y, uv.x, uv.y, color.x, color.y, color.z, a, local.x, local.y, shape[0],
                         shape[1], shape[2], shape[3], fill[0], fill[1], fill[2], fill[3]});
    };
    corner(min, uvMin);
    corner({max.x, min.y}, {uvMax.x, uvMin.y});
    corner(max, uvMax);
    corner({min.x, max.y}, {uvMin.x, uvMax.y});
    ++quads;
}

void ScreenBatch::DrawRect(glm::vec2 min, glm::vec2 size, const QuadStyle& style) {
    if (size.x <= 0.0f || size.y <= 0.0f || style.color.w * groupAlpha <= 0.0f)
        return;
    if (style.fill != QuadStyle::Fill::None && style.fillAmount <= 0.0f)
        return;
    const glm::vec2 half = size * 0.5f;
    const float radius = std::clamp(style.cornerRadius, 0.0f, std::min(half.x, half.y));
    const float shape[4] = {half.x, half.y, radius, std::max(style.ringThickness, 0.0f)};
    float fill[4] = {0.0f, 1.0f, 0.0f, 1.0f};
    if (style.fill == QuadStyle::Fill::Horizontal) {
        fill[0] = 1.0f;
        fill[1] = std::clamp(style.fillAmount, 0.0f, 1.0f);
        fill[2] = style.fromRight ? 1.0f : 0.0f;
    } else if (style.fill == QuadStyle::Fill::Radial360) {
        fill[0] = 2.0f;
        fill[1] = std::clamp(style.fillAmount, 0.0f, 1.0f);
        fill[2] = style.radialStartDegrees * PI / 180.0f;
        fill[3] = style.clockwise ? 1.0f : -1.0f;
    }
    const glm::vec2 white = font ? font->WhiteUv() : glm::vec2(0.5f);
    Quad(min, min + size, white, white, style.color, shape, fill);
}

void ScreenBatch::DrawText(std::string_view utf8, glm::vec2 position, const TextStyle& style) {
    if (!font || utf8.empty() || style.size <= 0.0f)
        return;
    const glm::vec2 box = font->MeasureString(utf8, style.size);
    const glm::vec2 topLeft = position - style.pivot * box + glm::vec2(0.0f, box.y);
    glyphs.clear();
    font->Layout(utf8, style.size, topLeft, glyphs);
    static constexpr float NO_SHAPE[4] = {-1.0f, 0.0f, 0.0f, 0.0f};
    static constexpr float NO_FILL[4] = {0.0f, 1.0f, 0.0f, 1.0f};
    auto pass = [&](glm::vec2 offset, Color color) {
        for (const GlyphQuad& g : glyphs)
            Quad(g.min + offset, g.max + offset, g.uvMin, g.uvMax, color, NO_SHAPE, NO_FILL);
    };
    if (style.shadowOffset != glm::vec2(0.0f) && style.shadowColor.w > 0.0f)
        pass(style.shadowOffset, style.shadowColor);
    if (style.outline > 0.0f && style.outlineColor.w > 0.0f) {
        // Eight shifted copies make an outline up to a few pixels wide.
        const float o = style.outline;
        const float d = o * 0.7071f;
        for (glm::vec2 offset : {glm::vec2(o, 0), glm::vec2(-o, 0), glm::vec2(0, o), glm::vec2(0, -o),
                                 glm::vec2(d, d), glm::vec2(-d, d), glm::vec2(d, -d), glm::vec2(-d, -d)})
            pass(offset, style.outlineColor);
    }
    pass(glm::vec2(0.0f), style.color);
}

void ScreenBatch::Flush() {
    if (quads == 0 || !program.IsValid()) {
        vertices.clear();
        quads = 0;
        return;
    }
    const GlFunctions& gl = Gl();
    program.Use();
    gl.Disable(GL_DEPTH_TEST);
    gl.DepthMask(GL_FALSE);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const glm::mat4 ortho =
        glm::ortho(0.0f, static_cast<float>(screen.x), 0.0f, static_cast<float>(screen.y));
    gl.UniformMatrix4fv(projection, 1, GL_FALSE, glm::value_ptr(ortho));
    atlas->Bind(0);
    gl.Uniform1i(sampler, 0);
    vertexBuffer.Upload(vertices.data(), vertices.size() * sizeof(float));
    indexBuffer.Bind();
    layout.Enable();
    gl.DrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
    layout.Disable();
    gl.DepthMask(GL_TRUE);
    vertices.clear();
    quads = 0;
}

void ScreenBatch::End() {
    Flush();
}

} // namespace Engine
