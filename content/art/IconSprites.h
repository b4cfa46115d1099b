#pragma once

namespace Velora::Tidewatch::Content::IconSprites {

// The names of the game's drawn icons: procedural pictures the renderer draws from shapes, crisp at any
// size. Each is drawn white on a transparent ground, so an image's colour tints it.
inline constexpr const char* SOUND_ON = "icon_sound_on";
inline constexpr const char* SOUND_OFF = "icon_sound_off";
inline constexpr const char* VIBRATION_ON = "icon_vibration_on";
inline constexpr const char* VIBRATION_OFF = "icon_vibration_off";
inline constexpr const char* PALETTE_SAFE = "icon_palette_safe";
inline constexpr const char* PALETTE_DEFAULT = "icon_palette_default";
inline constexpr const char* STORE = "icon_store";
inline constexpr const char* SETTINGS = "icon_settings";
inline constexpr const char* UNDO = "icon_undo";
inline constexpr const char* SKIP = "icon_skip";
inline constexpr const char* HINT = "icon_hint";
inline constexpr const char* REPLAY = "icon_replay";
inline constexpr const char* FAST_FORWARD = "icon_fast_forward";
inline constexpr const char* FAST_FORWARD_ON = "icon_fast_forward_on";
inline constexpr const char* WATCH_AGAIN = "icon_watch_again";
inline constexpr const char* VIDEO = "icon_video";
inline constexpr const char* STAR = "icon_star";
inline constexpr const char* STAR_EMPTY = "icon_star_empty";
inline constexpr const char* HAND = "icon_hand";
inline constexpr const char* CLOSE = "icon_close";
inline constexpr const char* COIN = "icon_coin";
inline constexpr const char* LINK = "icon_link";
inline constexpr const char* MAP = "icon_map";
inline constexpr const char* LOCK = "icon_lock";

} // namespace Velora::Tidewatch::Content::IconSprites
