#pragma once

#include "velora/tween/TweenCallbacks.h"

namespace Velora {

/// A full-screen panel that covers the pages during screen transitions.
class IOverlayPanel {
public:
    virtual ~IOverlayPanel() = default;
    /// Sets the panel up, transparent.
    virtual void Initialise() = 0;
    /// Stops whatever the panel is animating.
    virtual void Clear() = 0;
    /// Covers the screen over duration seconds of real time, then calls onCompleted.
    virtual void Show(float duration, SimpleCallback onCompleted) = 0;
    /// Uncovers the screen over duration seconds of real time, then calls onCompleted.
    virtual void Hide(float duration, SimpleCallback onCompleted) = 0;
    /// Turns the panel's canvas on or off.
    virtual void SetState(bool state) = 0;
};

} // namespace Velora
