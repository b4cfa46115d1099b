#pragma once

#include "velora/settings/SettingsToggleButton.h"

namespace Velora {

/// The vibration switch of the settings column, stored by the audio controller.
class SettingsVibrationToggleButton : public SettingsToggleButton {
protected:
    bool StoredState() const override;
    void StoreState(bool on) override;
    Engine::HandlerId Watch(std::function<void()> changed) override;
    void Unwatch(Engine::HandlerId handler) override;
};

} // namespace Velora
