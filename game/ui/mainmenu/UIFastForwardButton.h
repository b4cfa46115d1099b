#pragma once

#include "game/ui/mainmenu/UIMainMenuToggle.h"

namespace Velora {

/// The HUD switch that doubles the game's pace while the boat sails.
class UIFastForwardButton : public UIMainMenuToggle {
public:
    /// The game runs fast.
    bool IsStateActive() const override;
    /// Fast-forward on or off.
    void SetIsStateActive(bool value) override;
    Engine::HandlerId Watch(std::function<void()> changed) override;
    void Unwatch(Engine::HandlerId handler) override;
};

} // namespace Velora
