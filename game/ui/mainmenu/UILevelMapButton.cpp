/*
 * Swaps two pages for the level map, whose show is requested while the menu's delayed close may
 * still be pending.
 */
#include "game/ui/mainmenu/UILevelMapButton.h"

#include "game/ui/UILevelMap.h"
#include "game/ui/UIPersistent.h"
#include "game/ui/mainmenu/UIMainMenu.h"
#include "velora/ui/UIController.h"

namespace Velora {

void UILevelMapButton::OnButtonClicked() {
    UIMainMenuButton::OnButtonClicked();
    UIController::HidePage<UIMainMenu>();
    UIController::HidePage<Tidewatch::UIPersistent>();
    UIController::ShowPage<Tidewatch::UILevelMap>();
}

} // namespace Velora
