#pragma once

#include "content/art/FlatMeshBuilder.h"

#include <span>

namespace Velora::Tidewatch::Content {

/// A boat's hull lofted through cross-sections from the transom to the bow, closed on every side.
class HullShape {
public:
    /// One cross-section: where it stands along the boat and how wide, deep and high it is there.
    struct Station {
        float z;
        /// Half the beam at the deck; 0 at the bow.
        float halfWidth;
        /// Height of the keel, below the water.
        float keel;
        /// Height of the deck edge.
        float deck;
    };
    /// The hull's colours; the gunwale band and the rail on it alternate between stripe and stripeAlternate
    /// section by section, which draws warning stripes when they differ.
    struct Colours {
        Engine::Color stripe;
        Engine::Color stripeAlternate;
        Engine::Color topside;
        Engine::Color bottom;
        Engine::Color deck;
    };

    /// Depth of the gunwale band below the deck edge.
    static constexpr float STRIPE_DEPTH = 0.08f;
    /// The rail along the deck edge, which shows the stripe's colour from above.
    static constexpr float RAIL_WIDTH = 0.04f;
    static constexpr float RAIL_HEIGHT = 0.03f;

    /// Adds the hull through the stations, ordered from stern to bow (at least two).
    static void Add(FlatMeshBuilder& builder, std::span<const Station> stations, const Colours& colours);
};

} // namespace Velora::Tidewatch::Content
