/*
 * Forwards three developer buttons to static GameController calls; the fourth deactivates the
 * object the panel sits on, and nothing here reactivates it.
 */
#include "game/ui/mainmenu/UIDevPanel.h"

#include "engine/scene/SceneObject.h"
#include "game/controllers/GameController.h"

namespace Velora::Tidewatch {

void UIDevPanel::FirstLevelButton() {
    GameController::FirstLevelDev();
}

void UIDevPanel::PrevLevelButton() {
    GameController::PrevLevelDev();
}

void UIDevPanel::NextLevelButton() {
    GameController::NextLevelDev();
}

void UIDevPanel::HideButton() {
    GetSceneObject().SetActive(false);
}

} // namespace Velora::Tidewatch
