#pragma once

namespace Velora::Tidewatch::Content::EffectSprites {

// The names of the pictures the game's effects show: procedural pictures drawn white (or in their own
// colours where noted) on a transparent ground, so a particle's colour tints them.
/// A rounded heart, rising over a saved swimmer.
inline constexpr const char* HEART = "fx_heart";
/// A four-pointed twinkle with a round core, bursting from a picked coin.
inline constexpr const char* TWINKLE = "fx_twinkle";
/// A broken plank with a darker grain line, thrown up by a sinking boat.
inline constexpr const char* PLANK = "fx_plank";
/// A short strip of paper, the complete page's confetti.
inline constexpr const char* CONFETTI = "fx_confetti";

} // namespace Velora::Tidewatch::Content::EffectSprites
