#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

/// Implemented by a component that wants clicks on its object's interface element, or on any element
/// below it without a click handler of its own. A click is a release over the element that took the press.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

} // namespace Engine
