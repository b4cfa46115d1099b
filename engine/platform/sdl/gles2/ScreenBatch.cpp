/*
 * Turns rectangles, textures and text into quads in one CPU-side vertex array, and keeps beside it
 * a list of runs: neighbouring quads that share a shader, a texture and a blend state. The public
 * draw methods end in Quad, which bakes the group opacity into the vertices and opens a new run
 * when that state changes. Flush uploads the array once and issues one indexed draw per run, so
 * painting order survives the batching. Init has to succeed first; each frame then goes Begin,
 * draws, End. Group opacity and the covered box act when a quad is queued, not when it is sent.
 */
#include "engine/platform/sdl/gles2/ScreenBatch.h"

#include "engine/platform/sdl/gles2/BlendedOverlay.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstdint>
#include <string>

namespace Engine {

namespace {

constexpr const char* SCREEN_VERTEX_BODY = R"(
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

// Only the atlas's alpha is read; the colour comes from the vertex and is not multiplied by alpha.
constexpr const char* SCREEN_FRAGMENT_BODY = R"(
uniform sampler2D u_atlas;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    float alpha = v_color.a * texture2D(u_atlas, v_uv).a * ShapeCoverage();
    gl_FragColor = vec4(v_color.rgb, alpha);
}
)";

// The two short forms: text reads the atlas and has no outline; shapes take the atlas's white block,
// which reads as one, so they leave the texture out.
constexpr const char* SCREEN_TEXT_FRAGMENT_BODY = R"(
uniform sampler2D u_atlas;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = vec4(v_color.rgb, v_color.a * texture2D(u_atlas, v_uv).a);
}
)";

constexpr const char* SCREEN_BOX_FRAGMENT_BODY = R"(
varying vec4 v_color;
void main() {
    gl_FragColor = vec4(v_color.rgb, v_color.a * ShapeCoverage());
}
)";

// Used where coverage is known to be whole, so the vertex alpha is already the final one.
constexpr const char* SCREEN_FLAT_FRAGMENT_BODY = R"(
varying vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

// A texture's own colours, tinted.
constexpr const char* SCREEN_TEXTURE_FRAGMENT_BODY = R"(
uniform sampler2D u_atlas;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_atlas, v_uv) * v_color;
}
)";

} // namespace

bool ScreenBatch::Init(ShaderDialect dialect, std::shared_ptr<const FontAtlas> fontAtlas) {
    // The parameter is empty after this move, so the code below tests the member instead.
    font = std::move(fontAtlas);
    atlas = std::make_unique<GlTexture>();
    if (font) {
        atlas->UploadAlpha(font->AtlasPixels(), font->AtlasSize());
    } else {
        // Without a font the atlas is one opaque texel, enough for every shape.
        const uint8_t opaque[4] = {255, 255, 255, 255};
        // Two by two texels of one byte each: sampling at (0.5, 0.5), as DrawQuad does without a
        // font, reads full alpha.
        atlas->UploadAlpha(opaque, {2, 2});
    }
    indexBuffer.Upload(MAX_QUADS);
    // 8192 quads of 4 vertices and 21 floats are 688,128 floats. Quad flushes at MAX_QUADS, so the
    // array never outgrows this.
    vertices.reserve(static_cast<size_t>(MAX_QUADS) * 4 * FLOATS_PER_VERTEX);
    // A run holds at least one quad, so a page that alternates shaders more than the last allocates nothing.
    runs.reserve(MAX_QUADS);
    const std::string vertexSource = ShapeMask::ComposeVertex(SCREEN_VERTEX_BODY);
    // Listed in the order of the layout's sizes 2, 2, 4, 2, 4, 4, 1, 2, which add up to
    // FLOATS_PER_VERTEX and are also the order in which Quad writes them. A change to one has to
    // be made in all three.
    const auto attributes = {"a_position", "a_uv",   "a_color",   "a_local",
                             "a_shape",    "a_fill", "a_feather", "a_form"};
    // Same order as the Kind enum, whose values index the shaders array.
    const std::string fragments[] = {ShapeMask::ComposeFragment(SCREEN_FRAGMENT_BODY),
                                     ShapeMask::ComposeBoxFragment(SCREEN_BOX_FRAGMENT_BODY),
                                     ShapeMask::ComposeBoxFragment(SCREEN_TEXT_FRAGMENT_BODY),
                                     ShapeMask::ComposeBoxFragment(SCREEN_FLAT_FRAGMENT_BODY),
                                     ShapeMask::ComposeBoxFragment(SCREEN_TEXTURE_FRAGMENT_BODY)};
    static constexpr std::string_view NAMES[] = {"screen batch", "screen batch boxes", "screen batch text",
                                                 "screen batch flat", "screen batch textures"};
    // Without a short form its quads take the full one, which draws everything.
    for (size_t kind = 0; kind < shaders.size(); ++kind) {
        Shader& shader = shaders[kind];
        if (!shader.program.Build(NAMES[kind], vertexSource, fragments[kind], attributes, dialect)) {
            // Only the full shader is essential. KindOf falls back to it for boxes and text,
            // SplitBox declines to split without the flat one, and DrawTexture draws nothing
            // without the texture one.
            if (kind == 0)
                return false;
            continue;
        }
        shader.projection = shader.program.Uniform("u_projection");
        shader.sampler = shader.program.Uniform("u_atlas");
    }
    return true;
}

// Picks the cheapest shader that still draws the quad correctly. A first shape value of zero or
// less means there is no outline to cut, as with glyphs; anything neither that nor a plain box
// takes the full shader.
ScreenBatch::Kind ScreenBatch::KindOf(const ShapeMask::Attributes& mask) const {
    Kind kind = Kind::Full;
    if (mask.shape[0] <= 0.0f)
        kind = Kind::Text;
    else if (ShapeMask::IsPlainBox(mask))
        kind = Kind::Box;
    return shaders[static_cast<size_t>(kind)].program.IsValid() ? kind : Kind::Full;
}

void ScreenBatch::Begin(glm::ivec2 screenSize) {
    // At least one pixel each way, since a zero size would make the projection divide by zero.
    screen = glm::max(screenSize, glm::ivec2(1));
    vertices.clear();
    quads = 0;
    // Drops groups left open in the last frame, so their opacity cannot leak into this one.
    alphaStack.clear();
    groupAlpha = 1.0f;
    coveredMin = coveredMax = glm::vec2(0.0f);
}

// Needs no flush: SplitBox reads the box while cutting, so quads already queued keep their shape.
void ScreenBatch::SetCovered(glm::vec2 min, glm::vec2 max) {
    coveredMin = min;
    coveredMax = max;
}

// Nested groups multiply: 0.5 inside 0.5 gives 0.25. The outer value is saved rather than divided
// back out, so it returns exactly even after a group of zero opacity.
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

void ScreenBatch::Quad(const Corners& corners, Color color, const ShapeMask::Attributes& mask, Kind kind,
                       bool solid, GLuint texture) {
    // Flushing empties the runs and resets the count, so the run opened next starts at quad 0 of a
    // fresh buffer.
    if (quads == MAX_QUADS)
        Flush();
    if (runs.empty() || runs.back().kind != kind || runs.back().solid != solid ||
        runs.back().texture != texture)
        runs.push_back({quads, 0, kind, texture, solid});
    ++runs.back().quads;
    // Fixed now, because the group may be popped before the batch is sent.
    const float a = color.w * groupAlpha;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 p = corners.position[i];
        const glm::vec2 uv = corners.uv[i];
        const glm::vec2 local = corners.local[i];
        // The mask is the same at all four corners, so interpolation leaves it constant across the
        // quad; only position, uv and local position vary.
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
    // With min (10, 20) and size (100, 40) the centre is (60, 40) and the half vectors are (50, 0)
    // and (0, 20).
    DrawQuad(min + size * 0.5f, {size.x * 0.5f, 0.0f}, {0.0f, size.y * 0.5f}, style);
}

void ScreenBatch::DrawQuad(glm::vec2 centre, glm::vec2 halfRight, glm::vec2 halfUp, const QuadStyle& style) {
    const glm::vec2 half(glm::length(halfRight), glm::length(halfUp));
    // Written as negated comparisons so that NaN sizes are rejected along with zero ones.
    if (!(half.x > 0.0f) || !(half.y > 0.0f) || style.color.w * groupAlpha <= 0.0f)
        return;
    if (style.fill != QuadStyle::Fill::None && style.fillAmount <= 0.0f)
        return;
    const glm::vec2 white = font ? font->WhiteUv() : glm::vec2(0.5f);
    Corners corners{{centre - halfRight - halfUp, centre + halfRight - halfUp, centre + halfRight + halfUp,
                     centre - halfRight + halfUp},
                    {white, white, white, white},
                    {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
    const ShapeMask::Attributes mask = ShapeMask::ForStyle(style, half, 1.0f);
    const Kind kind = KindOf(mask);
    // SplitBox adds local offsets straight to the centre, which holds only when the box's axes are
    // the screen's and neither is mirrored.
    const bool upright = halfRight.y == 0.0f && halfUp.x == 0.0f && halfRight.x > 0.0f && halfUp.y > 0.0f;
    if (upright && kind == Kind::Box && SplitBox(centre, half, style.color, mask))
        return;
    Quad(corners, style.color, mask, kind, false);
}

// Returns false with nothing queued when the box is not worth splitting, and the caller then draws
// it whole. Otherwise it queues eight distance-tested pieces around the border and, unless the box
// is a ring, up to three flat areas inside.
bool ScreenBatch::SplitBox(glm::vec2 centre, glm::vec2 half, Color color, const ShapeMask::Attributes& mask) {
    if (!shaders[static_cast<size_t>(Kind::Flat)].program.IsValid() || mask.shape[0] <= 0.0f)
        return false;
    // The distance test gives whole coverage (none within a ring's band) this far inside the edges, and
    // inside the cross this far clear of the rounded corners too.
    const float ring = mask.shape[3];
    const float edge = ring + mask.feather * 0.5f;
    // For half size (100, 60), radius 10, feather 1 and no ring, edge is 0.5, flat is (99.5, 59.5)
    // and cross is (89.5, 49.5). The inside is then 179 by 99 pixels, enough to split.
    const glm::vec2 flat = half - edge;
    const glm::vec2 cross = flat - mask.shape[2];
    if (cross.x * 2.0f < MIN_SPLIT_INSIDE || cross.y * 2.0f < MIN_SPLIT_INSIDE)
        return false;
    const glm::vec2 white = font ? font->WhiteUv() : glm::vec2(0.5f);
    // The parts share edges, so each pixel is drawn once, with the local position the whole quad gives it.
    auto part = [&](glm::vec2 low, glm::vec2 high, Kind kind, bool solid) {
        // Empty pieces are dropped here, so callers need not check: with square corners cross
        // equals flat, and the flat areas above and below the middle vanish.
        if (!(high.x > low.x) || !(high.y > low.y))
            return;
        const Corners corners{{centre + low, centre + glm::vec2(high.x, low.y), centre + high,
                               centre + glm::vec2(low.x, high.y)},
                              {white, white, white, white},
                              {low, {high.x, low.y}, high, {low.x, high.y}}};
        Quad(corners, color, mask, kind, solid);
    };
    // The corners and the thin strips along the edges take the distance test.
    for (const float side : {-1.0f, 1.0f}) {
        // The left corners, bottom then top; next come the right corners, the bottom and top
        // strips, and the left and right strips.
        part({-half.x, side < 0.0f ? -half.y : cross.y}, {-cross.x, side < 0.0f ? -cross.y : half.y},
             Kind::Box, false);
        part({cross.x, side < 0.0f ? -half.y : cross.y}, {half.x, side < 0.0f ? -cross.y : half.y}, Kind::Box,
             false);
        part({-cross.x, side < 0.0f ? -half.y : flat.y}, {cross.x, side < 0.0f ? -flat.y : half.y}, Kind::Box,
             false);
        part({side < 0.0f ? -half.x : flat.x, -cross.y}, {side < 0.0f ? -flat.x : half.x, cross.y}, Kind::Box,
             false);
    }
    if (ring > 0.0f)
        return true;
    // Group opacity counts too: an opaque box in a fading group still has to blend.
    const bool solid = color.w * groupAlpha >= 1.0f;
    // A flat part keeps only its pieces around the covered box: edges shared again, each pixel drawn once.
    const glm::vec2 holeLow = coveredMin - centre;
    // Brought into the box's local frame, where the parts are measured.
    const glm::vec2 holeHigh = coveredMax - centre;
    auto flatPart = [&](glm::vec2 low, glm::vec2 high) {
        const glm::vec2 cutLow = glm::max(low, holeLow);
        const glm::vec2 cutHigh = glm::min(high, holeHigh);
        if (!(cutHigh.x > cutLow.x) || !(cutHigh.y > cutLow.y)) {
            part(low, high, Kind::Flat, solid);
            return;
        }
        // Below, above, left and right of the hole. A part from (-50, -30) to (50, 30) with a hole
        // from (-10, -10) to (10, 10) leaves two full-width strips 20 high and two side pieces 40
        // by 20. A part wholly covered leaves nothing.
        part(low, {high.x, cutLow.y}, Kind::Flat, solid);
        part({low.x, cutHigh.y}, high, Kind::Flat, solid);
        part({low.x, cutLow.y}, {cutLow.x, cutHigh.y}, Kind::Flat, solid);
        part({cutHigh.x, cutLow.y}, {high.x, cutHigh.y}, Kind::Flat, solid);
    };
    // The middle band reaches the side strips; the areas above and below it stay narrower to clear
    // the rounded corners.
    flatPart({-flat.x, -cross.y}, {flat.x, cross.y});
    flatPart({-cross.x, cross.y}, {cross.x, flat.y});
    flatPart({-cross.x, -flat.y}, {cross.x, -cross.y});
    return true;
}

void ScreenBatch::DrawTexture(glm::vec2 centre, glm::vec2 halfRight, glm::vec2 halfUp, GLuint texture,
                              Color color) {
    // Zero is refused because a run with texture 0 means the atlas. Only the GL name is stored, so
    // the texture must stay alive until the batch is flushed.
    if (texture == 0 || color.w * groupAlpha <= 0.0f ||
        !shaders[static_cast<size_t>(Kind::Texture)].program.IsValid())
        return;
    static constexpr ShapeMask::Attributes NO_SHAPE{};
    const Corners corners{{centre - halfRight - halfUp, centre + halfRight - halfUp,
                           centre + halfRight + halfUp, centre - halfRight + halfUp},
                          {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}},
                          {}};
    Quad(corners, color, NO_SHAPE, Kind::Texture, false, texture);
}

void ScreenBatch::DrawText(std::string_view utf8, glm::vec2 position, const TextStyle& style) {
    if (!font || utf8.empty() || style.size <= 0.0f)
        return;
    const glm::vec2 box = font->MeasureString(utf8, style.size);
    // The pivot is measured from the bottom left, while Layout starts at the top left. An 80 by 20
    // string at (400, 300) with pivot (0.5, 0.5) starts at (360, 310).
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
            Quad(corners, color, NO_SHAPE, KindOf(NO_SHAPE), false);
        }
    };
    // Shadow, outline and text go in this order so that each covers the one before. With both
    // extras a glyph costs ten quads.
    if (style.shadowOffset != glm::vec2(0.0f) && style.shadowColor.w > 0.0f)
        pass(style.shadowOffset, style.shadowColor);
    if (style.outline > 0.0f && style.outlineColor.w > 0.0f) {
        // Eight shifted copies make an outline up to a few pixels wide.
        const float o = style.outline;
        // About one over the square root of two, so the diagonal copies lie as far out as the
        // straight ones: an outline of 2 shifts them by 1.414 each way.
        const float d = o * 0.7071f;
        for (glm::vec2 offset : {glm::vec2(o, 0), glm::vec2(-o, 0), glm::vec2(0, o), glm::vec2(0, -o),
                                 glm::vec2(d, d), glm::vec2(-d, d), glm::vec2(d, -d), glm::vec2(-d, -d)})
            pass(offset, style.outlineColor);
    }
    pass(glm::vec2(0.0f), style.color);
}

void ScreenBatch::Flush() {
    // Without the full shader the queue is still emptied, so it cannot keep growing.
    if (quads == 0 || !shaders[static_cast<size_t>(Kind::Full)].program.IsValid()) {
        vertices.clear();
        runs.clear();
        quads = 0;
        return;
    }
    BlendedOverlay::Begin(false);
    const glm::mat4 ortho =
        glm::ortho(0.0f, static_cast<float>(screen.x), 0.0f, static_cast<float>(screen.y));
    atlas->Bind(0);
    vertexBuffer.Upload(vertices.data(), vertices.size() * sizeof(float));
    // Attribute pointers refer to the array buffer bound at the time, so this follows the upload.
    layout.Enable();
    // Runs keep the draw order; each takes the shortest shader that draws all of its quads.
    const Shader* current = nullptr;
    GLuint bound = 0;
    // Tracks the blend switch, taken as on after BlendedOverlay::Begin, so that GL is called only
    // when it changes.
    bool blending = true;
    for (const Run& run : runs) {
        if (run.texture != bound) {
            bound = run.texture;
            if (bound != 0) {
                Gl().ActiveTexture(GL_TEXTURE0);
                Gl().BindTexture(GL_TEXTURE_2D, bound);
            } else {
                atlas->Bind(0);
            }
        }
        // Equal means the switch is in the wrong position, since solid runs want blending off.
        if (run.solid == blending) {
            blending = !run.solid;
            if (blending)
                Gl().Enable(GL_BLEND);
            else
                Gl().Disable(GL_BLEND);
        }
        const Shader& shader = shaders[static_cast<size_t>(run.kind)];
        if (&shader != current) {
            current = &shader;
            shader.program.Use();
            // Uniforms belong to a program, so the projection is set again after each switch.
            Gl().UniformMatrix4fv(shader.projection, 1, GL_FALSE, glm::value_ptr(ortho));
            if (shader.sampler >= 0)
                Gl().Uniform1i(shader.sampler, 0);
        }
        indexBuffer.Draw(run.quads, run.first);
    }
    // A solid last run leaves blending off; it is turned back on before the overlay state is
    // closed.
    if (!blending)
        Gl().Enable(GL_BLEND);
    layout.Disable();
    BlendedOverlay::End();
    vertices.clear();
    runs.clear();
    quads = 0;
}

void ScreenBatch::End() {
    // Sends the last batch; fuller ones went out as the queue reached MAX_QUADS.
    Flush();
}

} // namespace Engine
