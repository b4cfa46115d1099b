#pragma once

#include <string_view>

namespace Velora::Tidewatch::GameEffects {

// The named world effects the game plays through the effect registry; the scene registers its authored
// templates under these names.
/// A splash and a heart rising where a swimmer was picked up.
inline constexpr std::string_view SWIMMER_SAVED = "SwimmerSaved";
/// A burst of sparkles where a coin was picked.
inline constexpr std::string_view COIN_PICKED = "CoinPicked";
/// A splash, flying debris and bubbles where the boat hit something and sinks.
inline constexpr std::string_view BOAT_SINKING = "BoatSinking";

} // namespace Velora::Tidewatch::GameEffects
