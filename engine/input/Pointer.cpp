/*
 * Folds raw events into one frame's flags, reading up to the first release and queueing the rest.
 */
#include "engine/input/Pointer.h"

namespace Engine {

void Pointer::BeginFrame(const std::vector<PointerEvent>& events) {
    wentDown = false;
    released = false;
    waiting.insert(waiting.end(), events.begin(), events.end());
    size_t used = 0;
    // Down, Up, Down arriving together report a press and a release now; the second Down waits and
    // is next frame's press.
    while (used < waiting.size() && !released) {
        const PointerEvent& e = waiting[used++];
        switch (primary.Apply(e)) {
        case PrimaryPointerFilter::Action::Press:
            wentDown = true;
            position = e.position;
            break;
        case PrimaryPointerFilter::Action::Move:
            position = e.position;
            break;
        case PrimaryPointerFilter::Action::Release:
            released = true;
            position = e.position;
            break;
        case PrimaryPointerFilter::Action::Ignore:
            break;
        }
    }
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(used));
    // Checking the primary alone would miss a tap, whose release has already cleared it.
    held = primary.HasPrimary() || wentDown;
}

} // namespace Engine
