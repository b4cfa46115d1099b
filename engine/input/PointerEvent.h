#pragma once

#include <glm/vec2.hpp>

namespace Engine {

/// One raw pointer event from the platform, in screen pixels with the origin at the bottom left.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    glm::vec2 position{0.0f};
    /// Finger id for touches; 0 for the mouse's left button.
    int id = 0;
    bool touch = false;
};

} // namespace Engine
