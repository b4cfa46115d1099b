#pragma once

#include "velora/settings/SettingsToggleButton.h"

namespace Velora {

/// The sound switch of the settings column: full volume or silence, stored by the audio controller.
class SettingsSoundToggleButton : public SettingsToggleButton {
protected:
    bool StoredState() const override;
    void StoreState(bool on) override;
    Engine::HandlerId Watch(std::function<void()> changed) override;
    void Unwatch(Engine::HandlerId handler) override;
};

} // namespace Velora
