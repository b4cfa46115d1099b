#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Velora::Tidewatch {

/// A touch-sensitive interface element that logs each touch and remembers whether it is pressed.
class UITouchHandler : public Engine::Component,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler {
public:
    /// Logs the touch and marks the element pressed.
    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    /// Marks the element released.
    void OnPointerUp(const Engine::PointerEventData& eventData) override;

    /// True between a press on the element and its release.
    bool IsMouseDown() const { return isMouseDown; }

private:
    bool isMouseDown = false;
};

} // namespace Velora::Tidewatch
