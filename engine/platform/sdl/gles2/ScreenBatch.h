#pragma once

#include "engine/platform/sdl/gles2/FontAtlas.h"
#include "engine/platform/sdl/gles2/GlBuffer.h"
#include "engine/platform/sdl/gles2/GlTexture.h"
#include "engine/platform/sdl/gles2/QuadIndexBuffer.h"
#include "engine/platform/sdl/gles2/QuadStyle.h"
#include "engine/platform/sdl/gles2/ShaderProgram.h"
#include "engine/platform/sdl/gles2/ShapeMask.h"
#include "engine/platform/sdl/gles2/TextStyle.h"
#include "engine/platform/sdl/gles2/VertexLayout.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

/// Screen-space drawing for the interface: rectangles (solid, rounded, rings, with horizontal or radial
/// fill masks) and text, in pixels with the origin at the bottom left, collected in draw order and sent
/// in as few calls as the buffer allows. Shapes are cut by a signed-distance test in the fragment shader,
/// so edges are smooth at any size. Its stores only grow: a steady frame allocates nothing.
class ScreenBatch {
public:
    /// Builds the shader and uploads the font's atlas; false when the shader does not compile.
    bool Init(ShaderDialect dialect, std::shared_ptr<const FontAtlas> font);

    /// Starts a frame on a screen of this many pixels.
    void Begin(glm::ivec2 screenSize);
    /// A rectangle with its bottom-left corner at min.
    void DrawRect(glm::vec2 min, glm::vec2 size, const QuadStyle& style);
    /// A rectangle turned or sheared: its centre, and the vectors from the centre to the middles of its
    /// right and top edges. The style's radii and fills apply in the rectangle's own frame.
    void DrawQuad(glm::vec2 centre, glm::vec2 halfRight, glm::vec2 halfUp, const QuadStyle& style);
    /// A rectangle showing a texture (a render target's colour), tinted by color, placed as DrawQuad.
    void DrawTexture(glm::vec2 centre, glm::vec2 halfRight, glm::vec2 halfUp, GLuint texture, Color color);
    /// A string placed by the style's pivot; nothing when there is no font.
    void DrawText(std::string_view utf8, glm::vec2 position, const TextStyle& style);
    /// Multiplies the opacity of everything drawn until the matching PopGroupAlpha.
    void PushGroupAlpha(float alpha);
    /// Ends the innermost group (an unmatched call is ignored).
    void PopGroupAlpha();
    /// Pixels inside this box (min and max corners) are painted over opaquely later in the frame: the flat
    /// insides of boxes drawn until the next call leave them out. An empty box (the default after Begin)
    /// leaves nothing out.
    void SetCovered(glm::vec2 min, glm::vec2 max);
    /// Draws what is queued.
    void End();

    /// The font, for measuring strings the way they will be drawn.
    const FontAtlas* Font() const { return font.get(); }
    /// Floats per vertex: position, atlas uv, colour, shape-local position, shape, fill, feather, form.
    static constexpr int FLOATS_PER_VERTEX = 21;
    /// Quads one draw call can hold.
    static constexpr int MAX_QUADS = 8192;
    /// An upright box whose inside, clear of its rounded corners and soft edge, is at least this many
    /// pixels each way is drawn as that inside in flat colour (without blending when opaque; left out of
    /// a ring, which is empty there) and the frame around it: a software rasteriser pays for every pixel
    /// of a shape's distance test and of blending.
    static constexpr float MIN_SPLIT_INSIDE = 32.0f;

private:
    /// One quad: corners counter-clockwise from the bottom left, their atlas coordinates, and their
    /// positions in the shape's own frame.
    struct Corners {
        glm::vec2 position[4];
        glm::vec2 uv[4];
        glm::vec2 local[4];
    };
    /// The shader a quad takes: the full shapes over the atlas, plain boxes alone, text alone, the flat
    /// colour of a box's inside where its coverage is whole, or a texture of its own.
    enum class Kind { Full, Box, Text, Flat, Texture };
    /// Quads in a row that take the same shader (and texture); solid ones are opaque and drawn without
    /// blending.
    struct Run {
        int first;
        int quads;
        Kind kind;
        GLuint texture;
        bool solid;
    };
    /// A program with its uniforms.
    struct Shader {
        ShaderProgram program;
        GLint projection = -1;
        GLint sampler = -1;
    };
    Kind KindOf(const ShapeMask::Attributes& mask) const;
    void Quad(const Corners& corners, Color color, const ShapeMask::Attributes& mask, Kind kind, bool solid,
              GLuint texture = 0);
    bool SplitBox(glm::vec2 centre, glm::vec2 half, Color color, const ShapeMask::Attributes& mask);
    void Flush();

    std::array<Shader, 5> shaders;
    std::vector<Run> runs;
    VertexLayout layout{2, 2, 4, 2, 4, 4, 1, 2};
    GlBuffer vertexBuffer{GL_ARRAY_BUFFER, GL_DYNAMIC_DRAW};
    QuadIndexBuffer indexBuffer;
    std::unique_ptr<GlTexture> atlas;
    std::shared_ptr<const FontAtlas> font;
    std::vector<float> vertices;
    std::vector<GlyphQuad> glyphs;
    std::vector<float> alphaStack;
    float groupAlpha = 1.0f;
    glm::ivec2 screen{1};
    glm::vec2 coveredMin{0.0f};
    glm::vec2 coveredMax{0.0f};
    int quads = 0;
};

} // namespace Engine
