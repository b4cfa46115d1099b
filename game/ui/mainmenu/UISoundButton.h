#pragma once

#include "game/ui/mainmenu/UIMainMenuToggle.h"

namespace Velora {

/// The sound switch of the main menu: full volume or silence.
class UISoundButton : public UIMainMenuToggle {
public:
    /// Sound is stored on.
    bool IsStateActive() const override;
    /// Stores full volume or silence.
    void SetIsStateActive(bool value) override;
    Engine::HandlerId Watch(std::function<void()> changed) override;
    void Unwatch(Engine::HandlerId handler) override;
};

} // namespace Velora
