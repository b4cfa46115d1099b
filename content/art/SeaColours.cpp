/*
 * Picks between the standard and the colour-blind-safe palette for the countdown ring and the
 * route dashes. Both functions work from constants alone and keep no state.
 */
#include "content/art/SeaColours.h"

namespace Velora::Tidewatch::Content {

Engine::Gradient SeaColours::CountdownRing(bool colourBlindSafe) {
    // Both palettes put their keys at the same shares, 0, 0.5 and 1, so switching changes only the
    // colours.
    const std::array<Engine::Gradient::ColorKey, 3> colors =
        colourBlindSafe ? std::array<Engine::Gradient::ColorKey, 3>{{{SAFE_COUNTDOWN_EMPTY, 0.0f},
                                                                     {SAFE_COUNTDOWN_HALF, 0.5f},
                                                                     {SAFE_COUNTDOWN_FULL, 1.0f}}}
                        : std::array<Engine::Gradient::ColorKey, 3>{
                              {{COUNTDOWN_EMPTY, 0.0f}, {COUNTDOWN_HALF, 0.5f}, {COUNTDOWN_FULL, 1.0f}}};
    const std::array<Engine::Gradient::AlphaKey, 1> alphas{{{1.0f, 0.0f}}};
    Engine::Gradient gradient;
    gradient.SetKeys(colors, alphas);
    return gradient;
}

Engine::Color SeaColours::RouteDash(bool colourBlindSafe) {
    return colourBlindSafe ? SAFE_ROUTE_DASH : ROUTE_DASH;
}

} // namespace Velora::Tidewatch::Content
