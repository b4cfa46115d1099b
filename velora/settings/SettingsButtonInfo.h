#pragma once

#include "engine/scene/Ref.h"
#include "velora/settings/SettingsButtonBase.h"

namespace Velora {

/// One entry of the settings panel's column: the button, or none when the entry was left empty.
struct SettingsButtonInfo {
    Engine::Ref<SettingsButtonBase> settingsButton;

    /// The button, or null when the entry is empty or the button is gone.
    SettingsButtonBase* SettingsButton() const { return settingsButton.Get(); }
};

} // namespace Velora
