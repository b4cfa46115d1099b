/*
 * Sounds on every tap, but undoes only when a level exists and accepts input.
 */
#include "game/ui/mainmenu/UIUndoButton.h"

#include "game/controllers/LevelController.h"

namespace Velora {

void UIUndoButton::OnButtonClicked() {
    UIMainMenuButton::OnButtonClicked();
    Tidewatch::LevelController* level = Tidewatch::LevelController::Instance();
    if (level != nullptr && level->IsInputActive())
        level->Undo();
}

} // namespace Velora
