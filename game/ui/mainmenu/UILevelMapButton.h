#pragma once

#include "game/ui/mainmenu/UIMainMenuButton.h"

namespace Velora {

/// The main menu's button to the level map: the menu and the persistent page make way for the map, which
/// brings them back when it closes.
class UILevelMapButton final : public UIMainMenuButton {
public:
    /// The button sound; hides the menu and the persistent page and opens the map.
    void OnButtonClicked() override;
};

} // namespace Velora
