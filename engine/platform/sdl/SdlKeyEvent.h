#pragma once

#include <cstdint>

namespace Engine {

/// A key going down or up, as SDL reported it (key is an SDL_Keycode, such as SDLK_r or SDLK_ESCAPE).
struct SdlKeyEvent {
    int32_t key = 0;
    bool down = true;
    /// True for the auto-repeats of a held key.
    bool repeat = false;
};

} // namespace Engine
