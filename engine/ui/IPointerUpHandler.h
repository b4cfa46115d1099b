#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

/// Implemented by a component that wants to know when the primary pointer is released after a press on
/// its element. The release goes to the element that took the press, wherever the pointer is by then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

} // namespace Engine
