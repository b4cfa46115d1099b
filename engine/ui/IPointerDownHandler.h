#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

/// Implemented by a component that wants the primary pointer's down events on its object's interface
/// element, or on any element below it that has no handler of its own.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

} // namespace Engine
