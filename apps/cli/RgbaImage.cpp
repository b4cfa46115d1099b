/*
 * Draws shapes into a byte buffer by measuring, for each pixel near a shape, how far its centre
 * lies from the edge. The shape methods pass a box and a distance function to Shade, which turns
 * the distance into coverage and hands it to Blend, the one place that changes pixels after
 * construction. Text is built from FillRect calls, one for each set bit of a glyph. Later shapes
 * blend over earlier ones, so the order of calls decides what is on top.
 */
#include "apps/cli/RgbaImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <stb/stb_image_write.h>

namespace {
// 3 x 5 glyphs, one row of three bits per entry, top row first.
struct Glyph {
    char character;
    // The highest of the three bits is the left column: 6 is 110, the left and middle cells.
    std::array<uint8_t, 5> rows;
};
constexpr Glyph GLYPHS[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 1, 1}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'.', {0, 0, 0, 0, 2}}, {'-', {0, 0, 7, 0, 0}},
    {'s', {0, 3, 6, 1, 6}}, {' ', {0, 0, 0, 0, 0}},
};
constexpr int GLYPH_WIDTH = 3;
constexpr int GLYPH_HEIGHT = 5;

// Text and TextWidth both skip a character that gives nullptr here, which keeps the measured width
// equal to the drawn one.
const Glyph* FindGlyph(char c) {
    for (const Glyph& glyph : GLYPHS)
        if (glyph.character == c)
            return &glyph;
    return nullptr;
}

// Distance is in pixels, negative inside the shape. -0.5 or less gives 1, 0 gives 0.5, and 0.5 or
// more gives 0, so the edge fades over one pixel.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}
} // namespace

// Sizes below 1 become 1. The buffer size uses this-> to get the raised members instead of the
// parameters, and relies on width and height being declared before pixels.
RgbaImage::RgbaImage(int width, int height, Colour background)
    : width(std::max(width, 1)), height(std::max(height, 1)),
      pixels(static_cast<size_t>(this->width) * static_cast<size_t>(this->height) * 4) {
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = background.r;
        pixels[i + 1] = background.g;
        pixels[i + 2] = background.b;
        pixels[i + 3] = background.a;
    }
}

// Does not check the range: x and y must lie inside the picture.
RgbaImage::Colour RgbaImage::At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

void RgbaImage::Blend(int x, int y, Colour colour, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0.0f)
        return;
    // Coverage and the colour's own alpha multiply: coverage 0.5 with a = 128 gives about 0.25, so
    // 200 over 0 becomes 50.
    const float alpha = coverage * static_cast<float>(colour.a) / 255.0f;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    auto mix = [alpha](uint8_t under, uint8_t over) {
        return static_cast<uint8_t>(
            std::lround(static_cast<float>(under) * (1.0f - alpha) + static_cast<float>(over) * alpha));
    };
    pixels[i] = mix(pixels[i], colour.r);
    pixels[i + 1] = mix(pixels[i + 1], colour.g);
    pixels[i + 2] = mix(pixels[i + 2], colour.b);
    // Keeps the larger alpha, so drawing something translucent over an opaque pixel does not make
    // it see-through.
    pixels[i + 3] = std::max(pixels[i + 3], static_cast<uint8_t>(std::lround(alpha * 255.0f)));
}

template <class Distance>
void RgbaImage::Shade(glm::vec2 min, glm::vec2 max, Colour colour, Distance distance) {
    // The box grows by a pixel each way for the soft edge, then is cut to the picture. A min.x of
    // 10.3 starts at column 9. A box wholly outside leaves the loops empty.
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1);
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(max.x)) + 1);
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(max.y)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            Blend(x, y, colour,
                  Coverage(distance(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f))));
}

void RgbaImage::FillRect(glm::vec2 min, glm::vec2 max, Colour colour) {
    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    // The larger of the two axis distances keeps corners square. For a side from 0 to 4, the pixel
    // centre 3.5 gives -0.5 and is full, while 4.5 gives 0.5 and is untouched, so edges on whole
    // pixels stay sharp.
    Shade(min, max, colour, [centre, half](glm::vec2 p) {
        const glm::vec2 d = glm::abs(p - centre) - half;
        return std::max(d.x, d.y);
    });
}

void RgbaImage::FillCircle(glm::vec2 centre, float radius, Colour colour) {
    Shade(centre - radius, centre + radius, colour,
          [centre, radius](glm::vec2 p) { return glm::distance(p, centre) - radius; });
}

void RgbaImage::Ring(glm::vec2 centre, float radius, float thickness, Colour colour, float fraction) {
    // The radius runs along the middle of the band: radius 10 with thickness 4 covers 8 to 12.
    const float outer = radius + thickness * 0.5f;
    const float limit = std::clamp(fraction, 0.0f, 1.0f) * 2.0f * std::numbers::pi_v<float>;
    Shade(centre - outer, centre + outer, colour, [=](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        // Clockwise from the top, with y pointing down.
        float angle = std::atan2(d.x, -d.y);
        // atan2 gives negative angles on the left half; a full turn is added so they go on from
        // the right half. Straight left is -90 degrees and becomes 270.
        if (angle < 0.0f)
            angle += 2.0f * std::numbers::pi_v<float>;
        const float band = std::fabs(glm::length(d) - radius) - thickness * 0.5f;
        // Past the limit the distance is at least 1, which gives no coverage, so the arc's ends
        // are cut without a soft edge.
        return angle <= limit ? band : std::max(band, 1.0f);
    });
}

void RgbaImage::Line(glm::vec2 from, glm::vec2 to, float thickness, Colour colour) {
    const float half = thickness * 0.5f;
    Shade(glm::min(from, to) - half, glm::max(from, to) + half, colour, [=](glm::vec2 p) {
        const glm::vec2 along = to - from;
        const float length2 = glm::dot(along, along);
        // Finds the nearest point of the segment as a share of its length. From (0, 0) to (10, 0),
        // the point (12, 1) gives 1.2, held to 1, which rounds the line's ends. A zero length
        // takes 0, which avoids a division by zero and draws a dot.
        const float t = length2 > 0.0f ? std::clamp(glm::dot(p - from, along) / length2, 0.0f, 1.0f) : 0.0f;
        return glm::distance(p, from + along * t) - half;
    });
}

void RgbaImage::Text(glm::vec2 corner, std::string_view text, int scale, Colour colour) {
    const float cell = static_cast<float>(scale);
    float x = corner.x;
    for (char c : text) {
        const Glyph* glyph = FindGlyph(c);
        if (glyph == nullptr)
            continue;
        for (int row = 0; row < GLYPH_HEIGHT; ++row)
            for (int column = 0; column < GLYPH_WIDTH; ++column)
                if ((glyph->rows[static_cast<size_t>(row)] >> (GLYPH_WIDTH - 1 - column)) & 1)
                    FillRect(
                        {x + static_cast<float>(column) * cell, corner.y + static_cast<float>(row) * cell},
                        {x + static_cast<float>(column + 1) * cell,
                         corner.y + static_cast<float>(row + 1) * cell},
                        colour);
        // Moves on by the glyph and one empty column: 8 pixels at scale 2. Skipped characters do
        // not get here, so they leave no gap.
        x += static_cast<float>(GLYPH_WIDTH + 1) * cell;
    }
}

int RgbaImage::TextWidth(std::string_view text, int scale) {
    const auto glyphs = static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return FindGlyph(c) != nullptr; }));
    // The last glyph has no gap after it, hence the -1: three glyphs at scale 2 are (3 * 4 - 1) *
    // 2 = 22 pixels.
    return glyphs == 0 ? 0 : (glyphs * (GLYPH_WIDTH + 1) - 1) * scale;
}

Engine::Result<void> RgbaImage::WritePng(const std::filesystem::path& path) const {
    // The last argument is the bytes from one row to the next; rows lie without padding, 4 bytes a
    // pixel. stb returns 0 on failure.
    if (stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) == 0)
        return Engine::Result<void>::Failure("cannot write the PNG file \"" + path.string() + "\"");
    return Engine::Result<void>::Success();
}
