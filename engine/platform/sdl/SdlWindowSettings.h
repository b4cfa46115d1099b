#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace Engine {

/// How the desktop window opens: title, size in screen coordinates (portrait by default), full screen,
/// whether buffer swaps wait for the display, and which kind of GL context to try first.
struct SdlWindowSettings {
    std::string title = "Tidewatch";
    glm::ivec2 size{540, 960};
    bool fullscreen = false;
    bool vsync = true;
    /// Try desktop GL before OpenGL ES (for drivers whose ES support is poor, and to check that path).
    bool preferDesktopGl = false;
};

} // namespace Engine
