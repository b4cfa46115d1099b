#pragma once

#include "content/scenes/GameStartOptions.h"

#include <memory>

namespace Velora {
class ProjectInitSettings;
} // namespace Velora

namespace Velora::Tidewatch::Content {

/// The game's start-up modules. Core: the tween engine, the preferences, then the audio controller (it
/// reads the stored volume and vibration, so the preferences come first). Others: the ads manager with
/// the game's ads settings and consent panel, the floating message window, and the loading screen in
/// manual control mode (the game flow controller reports when its first level is on screen).
///
/// Without the loading scene (the straight start into the game scene) no consent panel is asked for, so
/// tests and tools never wait on one, and no loading screen is built, as there is no loading to cover.
std::shared_ptr<ProjectInitSettings> GameInitSettings(const GameStartOptions& options);

} // namespace Velora::Tidewatch::Content
