#include "engine/platform/sdl/gles2/ScreenBatch.h"

#include "engine/platform/sdl/gles2/BlendedOverlay.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstdint>

namespace Engine {

namespace {

constexpr const char* VERTEX_BODY = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    PassShape();
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

constexpr const char* FRAGMENT_BODY = R"(
uniform sampler2D u_atlas;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    float alpha = v_color.a * texture2D(u_atlas, v_uv).a * ShapeCoverage();
    gl_FragColor = vec4(v_color.rgb, alpha);
}
)";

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
    indexBuffer.Upload(MAX_QUADS);
    vertices.reserve(static_cast<size_t>(MAX_QUADS) * 4 * FLOATS_PER_VERTEX);
    if (!program.Build(
            "screen batch", ShapeMask::ComposeVertex(VERTEX_BODY), ShapeMask::ComposeFragment(FRAGMENT_BODY),
            {"a_position", "a_uv", "a_color", "a_local", "a_shape", "a_fill", "a_feather", "a_form"},
            dialect))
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

void ScreenBatch::Quad(const Corners& corners, Color color, const ShapeMask::Attributes& mask) {
    if (quads == MAX_QUADS)
        Flush();
    const float a = color.w * groupAlpha;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 p = corners.position[i];
        const glm::vec2 uv = corners.uv[i];
        const glm::vec2 local = corners.local[i];
        vertices.insert(vertices.end(), {p.x,           p.y,           uv.x,          uv.y,
                                         color.x,       color.y,       color.z,       a,
                                         local.x,       local.y,       mask.shape[0], mask.shape[1],
                                         mask.shape[2], mask.shape[3], mask.fill[0],  mask.fill[1],
                                         mask.fill[2],  mask.fill[3],  mask.feather,  mask.form[0],
                                         mask.form[1]});
    }
    ++quads;
}

void ScreenBatch::DrawRect(glm::vec2 min, glm::vec2 size, const QuadStyle& style) {
    DrawQuad(min + size * 0.5f, {size.x * 0.5f, 0.0f}, {0.0f, size.y * 0.5f}, style);
}

void ScreenBatch::DrawQuad(glm::vec2 centre, glm::vec2 halfRight, glm::vec2 halfUp, const QuadStyle& style) {
    const glm::vec2 half(glm::length(halfRight), glm::length(halfUp));
    if (!(half.x > 0.0f) || !(half.y > 0.0f) || style.color.w * groupAlpha <= 0.0f)
        return;
    if (style.fill != QuadStyle::Fill::None && style.fillAmount <= 0.0f)
        return;
    const glm::vec2 white = font ? font->WhiteUv() : glm::vec2(0.5f);
    Corners corners{{centre - halfRight - halfUp, centre + halfRight - halfUp, centre + halfRight + halfUp,
                     centre - halfRight + halfUp},
                    {white, white, white, white},
                    {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
    Quad(corners, style.color, ShapeMask::ForStyle(style, half, 1.0f));
}

void ScreenBatch::DrawText(std::string_view utf8, glm::vec2 position, const TextStyle& style) {
    if (!font || utf8.empty() || style.size <= 0.0f)
        return;
    const glm::vec2 box = font->MeasureString(utf8, style.size);
    const glm::vec2 topLeft = position - style.pivot * box + glm::vec2(0.0f, box.y);
    glyphs.clear();
    font->Layout(utf8, style.size, topLeft, glyphs);
    static constexpr ShapeMask::Attributes NO_SHAPE{};
    auto pass = [&](glm::vec2 offset, Color color) {
        for (const GlyphQuad& g : glyphs) {
            const glm::vec2 min = g.min + offset;
            const glm::vec2 max = g.max + offset;
            const Corners corners{{min, {max.x, min.y}, max, {min.x, max.y}},
                                  {g.uvMin, {g.uvMax.x, g.uvMin.y}, g.uvMax, {g.uvMin.x, g.uvMax.y}},
                                  {}};
            Quad(corners, color, NO_SHAPE);
        }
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
    BlendedOverlay::Begin(false);
    const glm::mat4 ortho =
        glm::ortho(0.0f, static_cast<float>(screen.x), 0.0f, static_cast<float>(screen.y));
    gl.UniformMatrix4fv(projection, 1, GL_FALSE, glm::value_ptr(ortho));
    atlas->Bind(0);
    gl.Uniform1i(sampler, 0);
    vertexBuffer.Upload(vertices.data(), vertices.size() * sizeof(float));
    layout.Enable();
    indexBuffer.Draw(quads);
    layout.Disable();
    BlendedOverlay::End();
    vertices.clear();
    quads = 0;
}

void ScreenBatch::End() {
    Flush();
}

} // namespace Engine
