#include "engine/input/Pointer.h"

namespace Engine {

void Pointer::BeginFrame(const std::vector<PointerEvent>& events) {
    wentDown = false;
    released = false;
    for (const PointerEvent& e : events) {
        const bool isPrimary = hasPrimary && e.id == primaryId && e.touch == primaryTouch;
        switch (e.type) {
        case PointerEvent::Type::Down:
            if (hasPrimary)
                break;
            hasPrimary = true;
            primaryId = e.id;
            primaryTouch = e.touch;
            wentDown = true;
            held = true;
            position = e.position;
            break;
        case PointerEvent::Type::Move:
            if (isPrimary || (!hasPrimary && !e.touch))
                position = e.position;
            break;
        case PointerEvent::Type::Up:
            if (!isPrimary)
                break;
            hasPrimary = false;
            held = false;
            released = true;
            position = e.position;
            break;
        }
    }
}

} // namespace Engine
