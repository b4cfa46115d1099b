#pragma once

#include "engine/storage/Result.h"

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

/// A picture drawn in software, 8-bit RGBA, (0, 0) at the top left: shapes with soft edges, a small
/// built-in font for numbers, and PNG output. For the level pictures, which must draw without a GPU.
class RgbaImage {
public:
    struct Colour {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        uint8_t a = 255;
    };

    RgbaImage(int width, int height, Colour background);

    int Width() const { return width; }
    int Height() const { return height; }
    Colour At(int x, int y) const;

    /// Shapes in pixel coordinates; edges blend over one pixel.
    void FillRect(glm::vec2 min, glm::vec2 max, Colour colour);
    void FillCircle(glm::vec2 centre, float radius, Colour colour);
    /// A ring of the given thickness, from the top clockwise over fraction of the full turn.
    void Ring(glm::vec2 centre, float radius, float thickness, Colour colour, float fraction = 1.0f);
    void Line(glm::vec2 from, glm::vec2 to, float thickness, Colour colour);
    /// Digits, '.', '-', 's' and spaces in a 3 x 5 pixel font scaled by scale, the text's top left at
    /// corner; other characters are left out.
    void Text(glm::vec2 corner, std::string_view text, int scale, Colour colour);
    /// Width in pixels of Text at the same scale.
    static int TextWidth(std::string_view text, int scale);

    /// Writes the picture as a PNG file.
    Engine::Result<void> WritePng(const std::filesystem::path& path) const;

private:
    // Blends colour over the pixel with coverage from 0 to 1.
    void Blend(int x, int y, Colour colour, float coverage);
    // Fills the pixels of a box by the coverage a shape's signed distance (negative inside) gives.
    template <class Distance> void Shade(glm::vec2 min, glm::vec2 max, Colour colour, Distance distance);

    int width;
    int height;
    std::vector<uint8_t> pixels;
};
