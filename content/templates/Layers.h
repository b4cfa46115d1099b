#pragma once

namespace Velora::Tidewatch::Content {

/// The physics layers of the game's objects.
namespace Layers {
/// What a dragging finger is cast against: the sea (the engine's built-in "Water" layer).
inline constexpr int TOUCH = 4;
/// The boat's trigger volume.
inline constexpr int BOAT = 8;
/// The start marker's touch area.
inline constexpr int START_POINT = 9;
/// The store's preview models, seen only by the store's own cameras.
inline constexpr int PREVIEW = 10;

/// Names the game's own layers for the live runtime.
void RegisterNames();
} // namespace Layers

} // namespace Velora::Tidewatch::Content
