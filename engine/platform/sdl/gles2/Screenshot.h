#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace Engine {

/// Reading the frame back: what the back buffer holds now, as top-down RGBA rows, and as a PNG file.
class Screenshot {
public:
    /// Reads size pixels from the bottom-left of the current framebuffer into out (rows from the top,
    /// alpha forced opaque, as image files expect).
    static void Capture(glm::ivec2 size, std::vector<uint8_t>& out);
    /// Captures and writes a PNG; false (and logged) when the file cannot be written.
    static bool WritePng(const std::string& path, glm::ivec2 size);
    /// Reverses the order of rows of an RGBA image in place (GL reads bottom row first).
    static void FlipRows(std::vector<uint8_t>& rgba, glm::ivec2 size);
};

} // namespace Engine
