#pragma once

namespace Engine {

/// A rectangle of screen pixels, origin at the bottom-left corner of the screen.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

} // namespace Engine
