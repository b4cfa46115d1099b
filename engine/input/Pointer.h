#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/input/PrimaryPointerFilter.h"

#include <vector>

namespace Engine {

/// The primary pointer for gameplay: the first touch, or the mouse's left button. Its flags describe the
/// current frame: went down, held, released. While one pointer is primary, every other one is ignored: a
/// second finger, and the mouse events a platform makes up from the touch that is primary.
class Pointer {
public:
    /// The pointer went down in this frame.
    bool WentDown() const { return wentDown; }
    /// The pointer is down, or went down in this frame (a tap within one frame counts as held for it).
    bool IsHeld() const { return held; }
    /// The pointer was released in this frame.
    bool Released() const { return released; }
    /// Last known screen position of the primary pointer.
    glm::vec2 Position() const { return position; }

    /// Folds this frame's events into the flags. A frame reports at most one release: events after it
    /// wait for the next frame, so a quick release and new press each keep their own frame.
    void BeginFrame(const std::vector<PointerEvent>& events);
    /// Forgets every pointer and event.
    void Reset() { *this = Pointer(); }

private:
    bool wentDown = false;
    bool held = false;
    bool released = false;
    PrimaryPointerFilter primary;
    glm::vec2 position{0.0f};
    // Events not yet folded in, oldest first.
    std::vector<PointerEvent> waiting;
};

} // namespace Engine
