#include "content/art/SeaColours.h"

namespace Velora::Tidewatch::Content {

Engine::Gradient SeaColours::CountdownRing() {
    const std::array<Engine::Gradient::ColorKey, 3> colors{
        {{COUNTDOWN_EMPTY, 0.0f}, {COUNTDOWN_HALF, 0.5f}, {COUNTDOWN_FULL, 1.0f}}};
    const std::array<Engine::Gradient::AlphaKey, 1> alphas{{{1.0f, 0.0f}}};
    Engine::Gradient gradient;
    gradient.SetKeys(colors, alphas);
    return gradient;
}

} // namespace Velora::Tidewatch::Content
