#include "velora/settings/SettingsSoundToggleButton.h"

#include "velora/audio/AudioController.h"

namespace Velora {

bool SettingsSoundToggleButton::StoredState() const {
    return AudioController::GetVolume() != 0.0f;
}

void SettingsSoundToggleButton::StoreState(bool on) {
    AudioController::SetVolume(on ? 1.0f : 0.0f);
}

} // namespace Velora
