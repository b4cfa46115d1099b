#pragma once

#include "engine/scene/Template.h"

#include <string>

namespace Velora::Tidewatch::Content {

/// The corner settings panel, to be placed under a canvas: a round settings button at the top left that
/// unfolds below it, one after another, the sound and vibration switches and the links to the privacy
/// policy and the terms of use. A SettingsPanel with a scale animation on its root.
Engine::Template SettingsPanelTemplate(std::string privacyAddress, std::string termsAddress);

/// The same with the shipped game's addresses (its ads settings' privacy and terms links).
Engine::Template SettingsPanelTemplate();

} // namespace Velora::Tidewatch::Content
