#pragma once

#include "game/ui/mainmenu/UIMainMenuToggle.h"

namespace Velora {

/// The vibration switch of the main menu.
class UIVibrationButton : public UIMainMenuToggle {
public:
    /// Vibration is switched on.
    bool IsStateActive() const override;
    /// Stores the vibration state.
    void SetIsStateActive(bool value) override;
    Engine::HandlerId Watch(std::function<void()> changed) override;
    void Unwatch(Engine::HandlerId handler) override;
};

} // namespace Velora
