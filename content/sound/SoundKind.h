#pragma once

#include <array>
#include <cstddef>

namespace Velora::Tidewatch::Content {

/// The game's synthesised sounds and its music.
enum class SoundKind {
    /// A wooden click for buttons.
    ButtonClick,
    /// A bright two-note chime for a picked coin.
    Coin,
    /// A cheerful rising arpeggio for a saved swimmer.
    Saved,
    /// Low bubbles for a drowning swimmer or a sinking boat.
    Drown,
    /// A short fanfare for a won level.
    Complete,
    /// A descending minor phrase for a lost level.
    Failed,
    /// A wooden crunch into a splash and a gurgle for a boat that hits something and sinks.
    Crash,
    /// The calm music loop.
    GameMusic,
};

/// Every kind, in declaration order.
inline constexpr std::array<SoundKind, 8> ALL_SOUND_KINDS{
    SoundKind::ButtonClick, SoundKind::Coin,   SoundKind::Saved, SoundKind::Drown,
    SoundKind::Complete,    SoundKind::Failed, SoundKind::Crash, SoundKind::GameMusic};

} // namespace Velora::Tidewatch::Content
