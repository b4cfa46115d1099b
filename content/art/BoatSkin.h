#pragma once

#include "engine/math/MathUtils.h"

#include <array>
#include <string_view>

namespace Velora::Tidewatch::Content {

/// The colours of one look of the player's boat; the skin store offers one boat per skin.
struct BoatSkin {
    /// Stable name of the skin, for the store and the save.
    std::string_view id;
    /// Topsides, the hull above the waterline.
    Engine::Color hull;
    /// The band along the gunwale and the transom.
    Engine::Color stripe;
    /// The hull below the chine.
    Engine::Color bottom;
    Engine::Color deck;
    Engine::Color cabin;
    Engine::Color roof;
    Engine::Color glass;
};

/// The warm white-and-orange boat every player starts with.
inline constexpr BoatSkin CLASSIC_BOAT_SKIN{"classic",
                                            {0.97f, 0.95f, 0.90f, 1.0f},
                                            {1.00f, 0.55f, 0.15f, 1.0f},
                                            {0.93f, 0.42f, 0.14f, 1.0f},
                                            {0.97f, 0.93f, 0.85f, 1.0f},
                                            {0.98f, 0.97f, 0.94f, 1.0f},
                                            {1.00f, 0.50f, 0.12f, 1.0f},
                                            {0.20f, 0.38f, 0.55f, 1.0f}};
/// White with a navy band and roof.
inline constexpr BoatSkin HARBOUR_BOAT_SKIN{"harbour",
                                            {0.96f, 0.97f, 0.98f, 1.0f},
                                            {0.16f, 0.25f, 0.52f, 1.0f},
                                            {0.14f, 0.20f, 0.40f, 1.0f},
                                            {0.88f, 0.92f, 0.96f, 1.0f},
                                            {0.97f, 0.97f, 0.97f, 1.0f},
                                            {0.18f, 0.30f, 0.60f, 1.0f},
                                            {0.18f, 0.30f, 0.45f, 1.0f}};
/// A coral boat with a white band and a yellow roof, for a store prize.
inline constexpr BoatSkin SUNSET_BOAT_SKIN{"sunset",
                                           {0.96f, 0.46f, 0.36f, 1.0f},
                                           {0.98f, 0.96f, 0.92f, 1.0f},
                                           {0.55f, 0.20f, 0.22f, 1.0f},
                                           {0.98f, 0.66f, 0.52f, 1.0f},
                                           {0.99f, 0.92f, 0.80f, 1.0f},
                                           {0.98f, 0.78f, 0.25f, 1.0f},
                                           {0.25f, 0.30f, 0.45f, 1.0f}};

/// Every authored boat skin, the starting one first.
inline constexpr std::array<BoatSkin, 3> BOAT_SKINS{CLASSIC_BOAT_SKIN, HARBOUR_BOAT_SKIN, SUNSET_BOAT_SKIN};

} // namespace Velora::Tidewatch::Content
