#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace Engine {

/// How the desktop window opens: title, size in screen coordinates (portrait by default), full screen,
/// and whether buffer swaps wait for the display.
struct SdlWindowSettings {
    std::string title = "Tidewatch";
    glm::ivec2 size{540, 960};
    bool fullscreen = false;
    bool vsync = true;
};

} // namespace Engine
