#include "game/ui/UIComplete.h"

#include "velora/ui/UIController.h"

namespace Velora {

void UIComplete::Initialise() {}

void UIComplete::PlayShowAnimation() {
    UIController::OnPageOpened(*this);
}

void UIComplete::PlayHideAnimation() {
    UIController::OnPageClosed(*this);
}

} // namespace Velora
