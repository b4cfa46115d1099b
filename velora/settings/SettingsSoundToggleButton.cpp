/*
 * Binds the generic toggle to the audio controller's volume.
 */
#include "velora/settings/SettingsSoundToggleButton.h"

#include "velora/audio/AudioController.h"

#include <utility>

namespace Velora {

bool SettingsSoundToggleButton::StoredState() const {
    // Anything but exactly 0 counts as on: a volume of 0.3 shows as on, and switching off and on
    // again leaves 1.
    return AudioController::GetVolume() != 0.0f;
}

void SettingsSoundToggleButton::StoreState(bool on) {
    AudioController::SetVolume(on ? 1.0f : 0.0f);
}

Engine::HandlerId SettingsSoundToggleButton::Watch(std::function<void()> changed) {
    return AudioController::OnVolumeChanged.Add([changed = std::move(changed)](float) { changed(); });
}

void SettingsSoundToggleButton::Unwatch(Engine::HandlerId handler) {
    AudioController::OnVolumeChanged.Remove(handler);
}

} // namespace Velora
