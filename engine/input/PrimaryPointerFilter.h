#pragma once

#include "engine/input/PointerEvent.h"

namespace Engine {

/// Follows the primary pointer through raw events: the first pointer to go down while none is down, until
/// it goes up. Gameplay's Pointer and the interface's EventSystem both read events through it, so they
/// always agree on which finger is primary. A mouse hovering while nothing is down still moves it.
class PrimaryPointerFilter {
public:
    /// What one raw event means for the primary pointer.
    enum class Action { Ignore, Press, Move, Release };

    /// Classifies the event and follows the primary pointer through it.
    Action Apply(const PointerEvent& event);
    /// True while the primary pointer is down.
    bool HasPrimary() const { return hasPrimary; }

private:
    bool IsPrimary(const PointerEvent& e) const {
        return hasPrimary && e.id == primaryId && e.touch == primaryTouch;
    }

    bool hasPrimary = false;
    int primaryId = 0;
    bool primaryTouch = false;
};

} // namespace Engine
