#include "game/ui/mainmenu/UIVibrationButton.h"

#include "velora/audio/AudioController.h"

namespace Velora {

bool UIVibrationButton::IsStateActive() const {
    return AudioController::IsVibrationEnabled();
}

void UIVibrationButton::SetIsStateActive(bool value) {
    AudioController::SetVibrationState(value);
}

} // namespace Velora
