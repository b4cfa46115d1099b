#include "velora/settings/SettingsVibrationToggleButton.h"

#include "velora/audio/AudioController.h"

namespace Velora {

bool SettingsVibrationToggleButton::StoredState() const {
    return AudioController::IsVibrationEnabled();
}

void SettingsVibrationToggleButton::StoreState(bool on) {
    AudioController::SetVibrationState(on);
}

} // namespace Velora
