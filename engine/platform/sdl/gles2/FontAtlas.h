#pragma once

#include "engine/platform/sdl/gles2/GlyphQuad.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A TrueType font baked into one alpha atlas at a few pixel sizes, with exact metrics at any size.
/// Pure CPU work: measuring needs no GL context, so layout code can use real metrics anywhere.
/// A pixel size is the height from the lowest descender to the highest ascender.
class FontAtlas {
public:
    /// Reads and bakes a font file; logs why and returns nothing when the file is missing or not a font.
    static std::optional<FontAtlas> Load(const std::string& path, std::span<const float> bakeSizes);
    /// The same from font bytes already in memory.
    static std::optional<FontAtlas> FromBytes(std::vector<unsigned char> bytes,
                                              std::span<const float> bakeSizes);

    FontAtlas(FontAtlas&&) noexcept;
    FontAtlas& operator=(FontAtlas&&) noexcept;
    ~FontAtlas();

    /// Width of the widest line and height of the whole text ("\n" starts a line) at a pixel size.
    glm::vec2 MeasureString(std::string_view utf8, float pixelSize) const;
    /// Distance from one baseline to the next.
    float LineHeight(float pixelSize) const;
    /// Height above the baseline of the highest ascender.
    float Ascent(float pixelSize) const;

    /// Appends one quad per visible glyph, the text's box having its top-left corner at topLeft (y up).
    void Layout(std::string_view utf8, float pixelSize, glm::vec2 topLeft, std::vector<GlyphQuad>& out) const;

    /// The atlas: one alpha byte per pixel, rows from the top, with a small opaque block for solid fills.
    const std::vector<uint8_t>& AtlasPixels() const { return pixels; }
    glm::ivec2 AtlasSize() const { return atlasSize; }
    /// Atlas coordinates inside the opaque block.
    glm::vec2 WhiteUv() const { return whiteUv; }
    /// The pixel sizes baked into the atlas.
    const std::vector<float>& BakedSizes() const { return bakedSizes; }

private:
    struct Impl;
    FontAtlas();

    std::unique_ptr<Impl> impl;
    std::vector<uint8_t> pixels;
    glm::ivec2 atlasSize{0};
    glm::vec2 whiteUv{0.0f};
    std::vector<float> bakedSizes;
};

} // namespace Engine
