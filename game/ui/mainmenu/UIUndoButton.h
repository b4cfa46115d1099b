#pragma once

#include "game/ui/mainmenu/UIMainMenuButton.h"

namespace Velora {

/// The HUD button that takes the drawn path back.
class UIUndoButton : public UIMainMenuButton {
public:
    /// The button sound; undoes on the level controller while the level is in play. Once the level has
    /// ended its outcome is on its way, and an undo would wipe the coins it pays.
    void OnButtonClicked() override;
};

} // namespace Velora
