#include "engine/input/PrimaryPointerFilter.h"

namespace Engine {

PrimaryPointerFilter::Action PrimaryPointerFilter::Apply(const PointerEvent& e) {
    switch (e.type) {
    case PointerEvent::Type::Down:
        if (hasPrimary)
            return Action::Ignore;
        hasPrimary = true;
        primaryId = e.id;
        primaryTouch = e.touch;
        return Action::Press;
    case PointerEvent::Type::Move:
        // A hovering mouse still tells where it is; a touch that is not primary tells nothing.
        return IsPrimary(e) || (!hasPrimary && !e.touch) ? Action::Move : Action::Ignore;
    case PointerEvent::Type::Up:
        if (!IsPrimary(e))
            return Action::Ignore;
        hasPrimary = false;
        return Action::Release;
    }
    return Action::Ignore;
}

} // namespace Engine
