#pragma once

#include "velora/tween/TweenCallbacks.h"

namespace Velora {

class IOverlayPanel;
class UIController;

/// The full-screen overlay of screen transitions, owned by the page manager: the first overlay panel on
/// one of its direct children, or a plain black one made on the spot.
class Overlay {
public:
    /// Takes the page manager's overlay panel, making a "[TEMP OVERLAY]" one when it has none, and
    /// hides it.
    static void Initialise(UIController& uiController);
    /// Turns the panel on and covers the screen.
    static void Show(float duration, SimpleCallback onCompleted);
    /// Uncovers the screen, then turns the panel off and calls onCompleted.
    static void Hide(float duration, SimpleCallback onCompleted);
    /// Stops the panel's animation, when there is a panel.
    static void Clear();
    /// The panel in use, or null.
    static IOverlayPanel* OverlayPanel();
};

} // namespace Velora
