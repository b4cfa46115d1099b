#include "engine/input/Pointer.h"

namespace Engine {

void Pointer::BeginFrame(const std::vector<PointerEvent>& events) {
    wentDown = false;
    released = false;
    waiting.insert(waiting.end(), events.begin(), events.end());
    size_t used = 0;
    while (used < waiting.size() && !released) {
        const PointerEvent& e = waiting[used++];
        switch (e.type) {
        case PointerEvent::Type::Down:
            if (hasPrimary)
                break;
            hasPrimary = true;
            primaryId = e.id;
            primaryTouch = e.touch;
            wentDown = true;
            position = e.position;
            break;
        case PointerEvent::Type::Move:
            // A hovering mouse still tells where it is; a touch that is not primary tells nothing.
            if (IsPrimary(e) || (!hasPrimary && !e.touch))
                position = e.position;
            break;
        case PointerEvent::Type::Up:
            if (!IsPrimary(e))
                break;
            hasPrimary = false;
            released = true;
            position = e.position;
            break;
        }
    }
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(used));
    held = hasPrimary || wentDown;
}

} // namespace Engine
