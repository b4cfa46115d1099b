#pragma once

#include "engine/platform/PixelRect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Velora {

/// Keeps interface panels inside the device's safe area (clear of notches and rounded corners) by
/// anchoring them to it. Panels are registered once; the safe area is applied when the fitter initialises
/// and whenever a panel is registered, never periodically.
class NotchSaveArea final : public Engine::Component {
public:
    /// Panels fitted from the start (authored).
    std::vector<Engine::Ref<Engine::RectTransform>> safePanels;
    /// Honour the safe area's horizontal insets.
    bool conformX = true;
    /// Honour the safe area's vertical insets.
    bool conformY = true;

    /// Becomes the fitter in use, registers the authored panels and applies the safe area.
    void Initialise();
    /// Adds a panel and, once a fitter is in use, applies the safe area again.
    static void RegisterRectTransform(Engine::RectTransform& rectTransform);
    /// Applies the platform's safe area when it, the screen size or the orientation changed, or when
    /// forced.
    void Refresh(bool forceRefresh);

    /// The panels registered so far.
    static std::vector<Engine::RectTransform*> RegisteredTransforms();
    /// The safe area applied last, in pixels.
    static Engine::PixelRect LastSafeArea();

private:
    void ApplySafeArea(Engine::PixelRect area);
};

} // namespace Velora
