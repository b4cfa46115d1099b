/*
 * Reads the framebuffer as tightly packed RGBA, turns the rows top-down, makes them opaque and can
 * pass them to stb_image_write as a PNG.
 */
#include "engine/platform/sdl/gles2/Screenshot.h"

#include "engine/platform/sdl/gles2/GlFunctions.h"
#include "engine/runtime/Log.h"

#include <stb/stb_image_write.h>

#include <algorithm>

namespace Engine {

void Screenshot::FlipRows(std::vector<uint8_t>& rgba, glm::ivec2 size) {
    const size_t row = static_cast<size_t>(size.x) * 4;
    // The indices stop when they meet, so an odd height keeps its middle row: with 5 rows, 0 swaps
    // with 4 and 1 with 3.
    for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom) {
        auto a = rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(top) * row);
        auto b = rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(bottom) * row);
        std::swap_ranges(a, a + static_cast<std::ptrdiff_t>(row), b);
    }
}

void Screenshot::Capture(glm::ivec2 size, std::vector<uint8_t>& out) {
    // A zero or negative side gives an empty vector, which WritePng reports as a failure.
    out.assign(static_cast<size_t>(std::max(size.x, 0)) * static_cast<size_t>(std::max(size.y, 0)) * 4, 0);
    if (out.empty())
        return;
    const GlFunctions& gl = Gl();
    // An alignment of 8 would pad rows of odd width past the size.x * 4 bytes held for each.
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    FlipRows(out, size);
    for (size_t i = 3; i < out.size(); i += 4)
        out[i] = 255;
}

bool Screenshot::WritePng(const std::string& path, glm::ivec2 size) {
    std::vector<uint8_t> pixels;
    Capture(size, pixels);
    if (pixels.empty() || stbi_write_png(path.c_str(), size.x, size.y, 4, pixels.data(), size.x * 4) == 0) {
        Log::Error("[Renderer]: cannot write screenshot " + path);
        return false;
    }
    Log::Info("[Renderer]: screenshot written to " + path);
    return true;
}

} // namespace Engine
