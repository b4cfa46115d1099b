/*
 * Ties the switch to the vibration state held by AudioController, so each read goes to the stored
 * value.
 */
#include "game/ui/mainmenu/UIVibrationButton.h"

#include "velora/audio/AudioController.h"

#include <utility>

namespace Velora {

bool UIVibrationButton::IsStateActive() const {
    return AudioController::IsVibrationEnabled();
}

void UIVibrationButton::SetIsStateActive(bool value) {
    AudioController::SetVibrationState(value);
}

Engine::HandlerId UIVibrationButton::Watch(std::function<void()> changed) {
    // The event's bool is not passed on, as the toggle reads the state again itself.
    return AudioController::OnVibrationChanged.Add([changed = std::move(changed)](bool) { changed(); });
}

void UIVibrationButton::Unwatch(Engine::HandlerId handler) {
    AudioController::OnVibrationChanged.Remove(handler);
}

} // namespace Velora
