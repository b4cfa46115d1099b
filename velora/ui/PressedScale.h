#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Velora {

/// The pressed state of a button: it shrinks a little under the finger and comes back when released,
/// while it takes taps at all. Its object takes the press, so a page beneath it does not.
class PressedScale : public Engine::Component,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler {
public:
    /// Local scale while pressed.
    float pressedScale = 0.9f;

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;

protected:
    /// A button switched off while pressed comes back at full size.
    void OnDisable() override;
};

} // namespace Velora
