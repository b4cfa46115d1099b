#pragma once

#include "engine/input/PointerEvent.h"

#include <vector>

namespace Engine {

/// The primary pointer for gameplay: the first touch, or the mouse's left button. Its flags describe the
/// current frame: went down, held, released.
class Pointer {
public:
    bool WentDown() const { return wentDown; }
    bool IsHeld() const { return held; }
    bool Released() const { return released; }
    /// Last known screen position of the primary pointer.
    glm::vec2 Position() const { return position; }

    /// Folds this frame's events into the flags. Events of other fingers than the primary are ignored.
    void BeginFrame(const std::vector<PointerEvent>& events);
    void Reset() { *this = Pointer(); }

private:
    bool wentDown = false;
    bool held = false;
    bool released = false;
    bool hasPrimary = false;
    int primaryId = 0;
    bool primaryTouch = false;
    glm::vec2 position{0.0f};
};

} // namespace Engine
