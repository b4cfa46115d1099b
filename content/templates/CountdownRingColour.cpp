/*
 * Recolours the ring's fill image at each late update from its current fill amount.
 */
#include "content/templates/CountdownRingColour.h"

#include "engine/ui/Image.h"
#include "velora/settings/ColourBlindPalette.h"

namespace Velora::Tidewatch::Content {

void CountdownRingColour::LateUpdate() {
    Engine::Image* image = fill.Get();
    if (image == nullptr)
        return;
    // Asked each time, so switching the palette shows on a running countdown.
    const Engine::Gradient& chosen = ColourBlindPalette::IsOn() ? safeGradient : gradient;
    image->SetColor(chosen.Evaluate(image->FillAmount()));
}

} // namespace Velora::Tidewatch::Content
