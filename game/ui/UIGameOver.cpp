#include "game/ui/UIGameOver.h"

#include "velora/ui/UIController.h"

namespace Velora {

void UIGameOver::Initialise() {}

void UIGameOver::PlayShowAnimation() {
    UIController::OnPageOpened(*this);
}

void UIGameOver::PlayHideAnimation() {
    UIController::OnPageClosed(*this);
}

} // namespace Velora
