#pragma once

#include "velora/settings/SettingsToggleButton.h"

namespace Velora {

/// The colour-blind palette switch of the settings column.
class SettingsColourBlindToggleButton : public SettingsToggleButton {
protected:
    bool StoredState() const override;
    void StoreState(bool on) override;
    Engine::HandlerId Watch(std::function<void()> changed) override;
    void Unwatch(Engine::HandlerId handler) override;
};

} // namespace Velora
