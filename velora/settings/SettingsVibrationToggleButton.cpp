/*
 * Binds the generic toggle to the audio controller's vibration setting.
 */
#include "velora/settings/SettingsVibrationToggleButton.h"

#include "velora/audio/AudioController.h"

#include <utility>

namespace Velora {

bool SettingsVibrationToggleButton::StoredState() const {
    return AudioController::IsVibrationEnabled();
}

void SettingsVibrationToggleButton::StoreState(bool on) {
    AudioController::SetVibrationState(on);
}

Engine::HandlerId SettingsVibrationToggleButton::Watch(std::function<void()> changed) {
    // The value sent with the event is dropped, because the base class reads the setting again
    // through StoredState when notified.
    return AudioController::OnVibrationChanged.Add([changed = std::move(changed)](bool) { changed(); });
}

void SettingsVibrationToggleButton::Unwatch(Engine::HandlerId handler) {
    AudioController::OnVibrationChanged.Remove(handler);
}

} // namespace Velora
