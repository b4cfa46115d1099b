#pragma once

#include "engine/input/PointerEvent.h"

#include <SDL2/SDL_events.h>
#include <glm/vec2.hpp>

namespace Engine {

/// Turns SDL's mouse and finger events into the engine's pointer events: window coordinates become
/// drawable pixels with the origin at the bottom left. Only the mouse's left button counts; the mouse
/// events SDL makes up from touches, and the touches it makes up from the mouse, are dropped so that one
/// finger never shows up twice.
class SdlPointerTranslator {
public:
    /// The window's size in screen coordinates and its drawable size in pixels (they differ on high-DPI
    /// screens).
    void SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize);

    /// Fills out and returns true when the event is a pointer event the engine takes.
    bool Translate(const SDL_Event& event, PointerEvent& out) const;

private:
    glm::ivec2 window{1};
    glm::ivec2 drawable{1};
};

} // namespace Engine
