/*
 * Bakes a font's glyphs into one alpha image, then measures and lays out UTF-8 text from it. Load
 * reads a file and passes its bytes to FromBytes, which checks the font, packs each size and adds
 * the solid block. MeasureString and Layout walk the text in the same way, taking advances and
 * kerning from the font's own units, so a measured width matches the laid-out one. The baked
 * tables supply only glyph shapes and offsets.
 */
#include "engine/platform/sdl/gles2/FontAtlas.h"

#include "engine/runtime/Log.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace Engine {

namespace {

// Covers first up to, but not including, first + count.
struct CodepointRange {
    int first;
    int count;
};

// Printable ASCII, Latin-1, and the bullet and ellipsis the interface uses.
constexpr CodepointRange RANGES[] = {{32, 95}, {160, 96}, {0x2022, 1}, {0x2026, 1}};
// Must lie in the first range, as GlyphSlot subtracts that range's start: '?' is 63, giving slot
// 31.
constexpr int FALLBACK = '?';
constexpr int WHITE_BLOCK_ROWS = 4;

// Decodes one code point and advances i; a broken sequence yields U+FFFD and skips one byte.
int NextCodepoint(std::string_view s, size_t& i) {
    // The caller must make sure i is inside the string.
    const auto lead = static_cast<unsigned char>(s[i]);
    int length = 1;
    int cp = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
        cp = lead & 0x07;
    } else if (lead >= 0xE0) {
        // A length of 0 marks a byte that can't start a sequence: 0xF8 and above here, and 0x80 to
        // 0xC1 below.
        length = lead < 0xF0 ? 3 : 0;
        cp = lead & 0x0F;
    } else if (lead >= 0xC2) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0x80) {
        length = 0;
    }
    // Also catches a sequence cut off by the end of the string, before its missing bytes are read.
    if (length == 0 || i + static_cast<size_t>(length) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((c & 0xC0) != 0x80) {
            // Skipping only the lead byte lets the byte that broke the sequence be decoded afresh,
            // so a valid character after it isn't lost.
            ++i;
            return 0xFFFD;
        }
        // Each following byte adds six bits: C3 A9 starts as 3 and becomes 0xE9.
        cp = (cp << 6) | (c & 0x3F);
    }
    i += static_cast<size_t>(length);
    return cp;
}

} // namespace

// Keeps the stb types out of the header. info points into bytes, so that buffer must stay
// unchanged as long as the font is used; moving a FontAtlas moves only the pointer to this struct.
struct FontAtlas::Impl {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    float unitsAscent = 0.0f;
    float unitsDescent = 0.0f;
    float unitsLineGap = 0.0f;
    // Per baked size, the packed glyphs of every range one after another.
    std::vector<std::vector<stbtt_packedchar>> packed;

    // Pixels per font unit. The descent is negative, so 800 and -200 span 1000 units, and size 50
    // gives 0.05.
    float Scale(float pixelSize) const { return pixelSize / (unitsAscent - unitsDescent); }

    // Index of a code point in the packed tables, or of the fallback when the atlas lacks it.
    int GlyphSlot(int codepoint) const {
        int base = 0;
        for (const CodepointRange& r : RANGES) {
            if (codepoint >= r.first && codepoint < r.first + r.count)
                return base + codepoint - r.first;
            // Earlier ranges shift the slot: 0xE9 (233) is 73 into the second range, so its slot
            // is 95 + 73 = 168.
            base += r.count;
        }
        return FALLBACK - RANGES[0].first;
    }

    // Gives the code point whose glyph really appears, so advance and kerning belong to the '?'
    // and not to the character it replaces.
    int Drawn(int codepoint) const {
        return GlyphSlot(codepoint) == FALLBACK - RANGES[0].first ? FALLBACK : codepoint;
    }
};

// These are defined here because unique_ptr needs the complete Impl to destroy it.
FontAtlas::FontAtlas() : impl(std::make_unique<Impl>()) {}
FontAtlas::FontAtlas(FontAtlas&&) noexcept = default;
FontAtlas& FontAtlas::operator=(FontAtlas&&) noexcept = default;
FontAtlas::~FontAtlas() = default;

std::optional<FontAtlas> FontAtlas::Load(const std::string& path, std::span<const float> bakeSizes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("[Renderer]: cannot open font file " + path);
        return std::nullopt;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    auto atlas = FromBytes(std::move(bytes), bakeSizes);
    if (!atlas)
        Log::Error("[Renderer]: cannot use font file " + path);
    return atlas;
}

std::optional<FontAtlas> FontAtlas::FromBytes(std::vector<unsigned char> bytes,
                                              std::span<const float> bakeSizes) {
    FontAtlas atlas;
    Impl& f = *atlas.impl;
    f.bytes = std::move(bytes);
    // The size check comes first because stb receives a bare pointer and can't tell where the data
    // ends.
    if (f.bytes.size() < 12 || stbtt_GetNumberOfFonts(f.bytes.data()) <= 0 ||
        stbtt_InitFont(&f.info, f.bytes.data(), stbtt_GetFontOffsetForIndex(f.bytes.data(), 0)) == 0) {
        Log::Error("[Renderer]: font data is not a TrueType font");
        return std::nullopt;
    }
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &lineGap);
    f.unitsAscent = static_cast<float>(ascent);
    f.unitsDescent = static_cast<float>(descent);
    f.unitsLineGap = static_cast<float>(lineGap);
    // Scale divides by this height, so it must be above zero.
    if (f.unitsAscent - f.unitsDescent <= 0.0f) {
        Log::Error("[Renderer]: font has no vertical extent");
        return std::nullopt;
    }

    for (float size : bakeSizes) {
        if (size > 0.0f)
            atlas.bakedSizes.push_back(size);
    }
    // Layout relies on ascending order to find the smallest suitable size, and on there being at
    // least one, hence the default of 32.
    std::sort(atlas.bakedSizes.begin(), atlas.bakedSizes.end());
    if (atlas.bakedSizes.empty())
        atlas.bakedSizes.push_back(32.0f);

    int glyphCount = 0;
    for (const CodepointRange& r : RANGES)
        glyphCount += r.count;
    // Grow the atlas until every size fits.
    for (glm::ivec2 size : {glm::ivec2(512, 512), glm::ivec2(1024, 1024), glm::ivec2(2048, 1024),
                            glm::ivec2(2048, 2048), glm::ivec2(4096, 4096)}) {
        // Zeroing on every attempt also wipes glyphs left by a smaller atlas that overflowed.
        atlas.pixels.assign(static_cast<size_t>(size.x) * static_cast<size_t>(size.y + WHITE_BLOCK_ROWS), 0);
        stbtt_pack_context context;
        if (stbtt_PackBegin(&context, atlas.pixels.data(), size.x, size.y, size.x, 1, nullptr) == 0)
            continue;
        // The tables get their final size before pointers into them are handed to the packer;
        // resizing them later would leave those pointers dangling.
        f.packed.assign(atlas.bakedSizes.size(),
                        std::vector<stbtt_packedchar>(static_cast<size_t>(glyphCount)));
        std::vector<stbtt_pack_range> ranges;
        for (size_t s = 0; s < atlas.bakedSizes.size(); ++s) {
            int base = 0;
            for (const CodepointRange& r : RANGES) {
                stbtt_pack_range range{};
                range.font_size = atlas.bakedSizes[s];
                range.first_unicode_codepoint_in_range = r.first;
                range.num_chars = r.count;
                // Ranges are laid end to end in the same order GlyphSlot counts them.
                range.chardata_for_range = f.packed[s].data() + base;
                ranges.push_back(range);
                base += r.count;
            }
        }
        const int ok =
            stbtt_PackFontRanges(&context, f.bytes.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
        stbtt_PackEnd(&context);
        if (ok == 0)
            continue;
        // The opaque block sits below the packer's area, so no glyph can overlap it.
        for (int y = size.y + 1; y < size.y + 3; ++y) {
            for (int x = 1; x < 3; ++x)
                atlas.pixels[static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)] =
                    255;
        }
        atlas.atlasSize = {size.x, size.y + WHITE_BLOCK_ROWS};
        // Points at the corner shared by the block's four opaque pixels, so linear filtering still
        // reads full alpha.
        atlas.whiteUv = {2.0f / static_cast<float>(size.x),
                         static_cast<float>(size.y + 2) / static_cast<float>(atlas.atlasSize.y)};
        return atlas;
    }
    Log::Error("[Renderer]: font sizes do not fit in the largest atlas");
    return std::nullopt;
}

float FontAtlas::LineHeight(float pixelSize) const {
    // Equals the pixel size plus the scaled line gap: with ascent 800, descent -200 and gap 100,
    // size 50 gives 55.
    return (impl->unitsAscent - impl->unitsDescent + impl->unitsLineGap) * impl->Scale(pixelSize);
}

float FontAtlas::Ascent(float pixelSize) const {
    return impl->unitsAscent * impl->Scale(pixelSize);
}

glm::vec2 FontAtlas::MeasureString(std::string_view utf8, float pixelSize) const {
    if (pixelSize <= 0.0f || utf8.empty())
        return {0.0f, 0.0f};
    const float scale = impl->Scale(pixelSize);
    float widest = 0.0f;
    float line = 0.0f;
    int lines = 1;
    int previous = 0;
    for (size_t i = 0; i < utf8.size();) {
        const int cp = NextCodepoint(utf8, i);
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            // Zero means no previous glyph, so kerning doesn't reach across a line break.
            previous = 0;
            ++lines;
            continue;
        }
        if (cp < 32)
            continue;
        const int drawn = impl->Drawn(cp);
        if (previous != 0)
            line += static_cast<float>(stbtt_GetCodepointKernAdvance(&impl->info, previous, drawn)) * scale;
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&impl->info, drawn, &advance, &bearing);
        line += static_cast<float>(advance) * scale;
        previous = drawn;
    }
    widest = std::max(widest, line);
    // The last line adds its pixel size without the gap: two lines at size 50 with a line height
    // of 55 measure 105.
    return {widest, static_cast<float>(lines - 1) * LineHeight(pixelSize) + pixelSize};
}

void FontAtlas::Layout(std::string_view utf8, float pixelSize, glm::vec2 topLeft,
                       std::vector<GlyphQuad>& out) const {
    if (pixelSize <= 0.0f)
        return;
    const float scale = impl->Scale(pixelSize);
    // Draw from the smallest baked size that is not much smaller than asked; scaling down stays crisp.
    size_t bake = bakedSizes.size() - 1;
    for (size_t s = 0; s < bakedSizes.size(); ++s) {
        // For sizes 16 and 32, asking for 34 needs at least 30.6, so 32 is used and enlarged by
        // 1.0625. If none is large enough, the largest is stretched.
        if (bakedSizes[s] >= pixelSize * 0.9f) {
            bake = s;
            break;
        }
    }
    const float k = pixelSize / bakedSizes[bake];
    const std::vector<stbtt_packedchar>& glyphs = impl->packed[bake];
    const glm::vec2 texel{1.0f / static_cast<float>(atlasSize.x), 1.0f / static_cast<float>(atlasSize.y)};
    float penX = topLeft.x;
    // With y up, the first baseline lies one ascent below the top of the box.
    float baseline = topLeft.y - Ascent(pixelSize);
    int previous = 0;
    for (size_t i = 0; i < utf8.size();) {
        const int cp = NextCodepoint(utf8, i);
        if (cp == '\n') {
            penX = topLeft.x;
            baseline -= LineHeight(pixelSize);
            previous = 0;
            continue;
        }
        if (cp < 32)
            continue;
        const int drawn = impl->Drawn(cp);
        if (previous != 0)
            penX += static_cast<float>(stbtt_GetCodepointKernAdvance(&impl->info, previous, drawn)) * scale;
        const stbtt_packedchar& g = glyphs[static_cast<size_t>(impl->GlyphSlot(drawn))];
        // A glyph with no pixels, such as a space, adds no quad but still moves the pen below.
        if (g.x1 > g.x0 && g.y1 > g.y0) {
            GlyphQuad q;
            // stb measures offsets downward from the baseline, so they are subtracted here, and
            // yoff2, the glyph's bottom, gives the lower edge. The texture rows are swapped to
            // match: uvMin takes y1.
            q.min = {penX + g.xoff * k, baseline - g.yoff2 * k};
            q.max = {penX + g.xoff2 * k, baseline - g.yoff * k};
            q.uvMin = {static_cast<float>(g.x0) * texel.x, static_cast<float>(g.y1) * texel.y};
            q.uvMax = {static_cast<float>(g.x1) * texel.x, static_cast<float>(g.y0) * texel.y};
            out.push_back(q);
        }
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&impl->info, drawn, &advance, &bearing);
        // Uses the font's advance, not the baked one, so spacing doesn't depend on which size was
        // picked.
        penX += static_cast<float>(advance) * scale;
        previous = drawn;
    }
}

} // namespace Engine
