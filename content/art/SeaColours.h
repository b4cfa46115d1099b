#pragma once

#include "engine/math/MathUtils.h"
#include "engine/render/Gradient.h"

#include <array>

namespace Velora::Tidewatch::Content {

/// The authored colours of the water and of what is drawn on it.
struct SeaColours {
    /// Turquoise of the open sea, and the deeper shade in the wave troughs: close together, so the
    /// facets stay a calm ground for the white path, the swimmers and the coins.
    static constexpr Engine::Color SEA{0.13f, 0.66f, 0.72f, 1.0f};
    static constexpr Engine::Color SEA_DEEP{0.09f, 0.56f, 0.66f, 1.0f};
    /// Foam on wave crests, round rocks and in wakes.
    static constexpr Engine::Color FOAM{0.93f, 0.98f, 0.98f, 1.0f};
    /// Wave height (world units): low swells tilt the facets only a little, so their shading stays
    /// gentle. The still water sits just below the floating things, as deep as the crests rise.
    static constexpr float WAVE_HEIGHT = 0.1f;
    static constexpr float WATER_LEVEL = -0.1f;
    /// Share of the crest height above which facets turn to foam: only the very tops, so no sea facet
    /// comes near the path's white or the coins' gold.
    static constexpr float FOAM_START = 0.9f;
    static constexpr float FOAM_END = 1.0f;
    /// The path being drawn: a soft white ribbon.
    static constexpr Engine::Color TRAIL{1.0f, 1.0f, 1.0f, 0.95f};
    /// The copy of the path that stays while the boat sails it.
    static constexpr Engine::Color TRAIL_FAINT{1.0f, 1.0f, 1.0f, 0.25f};
    /// Dashes of an obstacle boat's route, in the warning stripe's yellow.
    static constexpr Engine::Color ROUTE_DASH{1.0f, 0.84f, 0.22f, 0.9f};
    /// The hint's ghost of the proven stroke: pale aqua dashes, apart from the path's white and the routes'
    /// yellow.
    static constexpr Engine::Color HINT_GHOST{0.45f, 0.95f, 1.0f, 0.9f};
    /// The start marker at rest, and lit once the run starts.
    static constexpr Engine::Color START_MARKER{1.0f, 1.0f, 1.0f, 0.9f};
    static constexpr Engine::Color START_MARKER_LIT{1.0f, 0.88f, 0.30f, 1.0f};
    /// The countdown ring's keys: plenty of time, half gone, nearly out.
    static constexpr Engine::Color COUNTDOWN_FULL{0.30f, 0.85f, 0.35f, 1.0f};
    static constexpr Engine::Color COUNTDOWN_HALF{1.0f, 0.85f, 0.20f, 1.0f};
    static constexpr Engine::Color COUNTDOWN_EMPTY{0.92f, 0.24f, 0.20f, 1.0f};
    /// The colour-blind-safe palette: the ring's keys and the route dashes chosen so that under
    /// protanopia, deuteranopia and tritanopia they stay apart from each other and from the white path
    /// (blue, yellow, magenta-red; near-black dashes that differ from everything by lightness).
    static constexpr Engine::Color SAFE_COUNTDOWN_FULL{0.0f, 0.45f, 0.70f, 1.0f};
    static constexpr Engine::Color SAFE_COUNTDOWN_HALF{0.95f, 0.90f, 0.25f, 1.0f};
    static constexpr Engine::Color SAFE_COUNTDOWN_EMPTY{0.80f, 0.15f, 0.45f, 1.0f};
    static constexpr Engine::Color SAFE_ROUTE_DASH{0.10f, 0.10f, 0.10f, 0.9f};
    /// The ring's share left under which the late mark shows beside the colour.
    static constexpr float COUNTDOWN_LATE_SHARE = 0.25f;
    /// The cross shown on a swimmer whose time ran out.
    static constexpr Engine::Color COUNTDOWN_CROSS{0.92f, 0.24f, 0.20f, 1.0f};
    /// Bright swimming caps, handed out to swimmers in turn.
    static constexpr std::array<Engine::Color, 4> SWIMMER_CAPS{{{1.0f, 0.84f, 0.10f, 1.0f},
                                                                {0.98f, 0.36f, 0.62f, 1.0f},
                                                                {0.35f, 0.45f, 0.95f, 1.0f},
                                                                {0.55f, 0.88f, 0.25f, 1.0f}}};

    /// The countdown ring's colour by the share of waiting time left: red at 0, yellow at 0.5, green
    /// at 1, so the ring can be coloured with the same value as its fill.
    static Engine::Gradient CountdownRing(bool colourBlindSafe = false);
    /// The dashes of an obstacle boat's route in the chosen palette.
    static Engine::Color RouteDash(bool colourBlindSafe);
};

} // namespace Velora::Tidewatch::Content
