#pragma once

#include "engine/input/PointerEvent.h"

#include <vector>

namespace Engine {

/// Dispatches pointer presses and clicks to interface elements.
class EventSystem {
public:
    void Process(const std::vector<PointerEvent>& events);
};

} // namespace Engine
