#pragma once

#include <glm/vec2.hpp>

namespace Engine {

/// What an interface handler is told about a press, release or click of the primary pointer.
struct PointerEventData {
    /// Screen position of this event, in pixels from the bottom left.
    glm::vec2 position{0.0f};
    /// Screen position where the pointer went down.
    glm::vec2 pressPosition{0.0f};
    /// Finger id for touches; 0 for the mouse's left button.
    int pointerId = 0;
    bool touch = false;
};

} // namespace Engine
