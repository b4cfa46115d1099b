/*
 * Maps an on/off switch onto the audio volume, 1 for on and 0 for off.
 */
#include "game/ui/mainmenu/UISoundButton.h"

#include "velora/audio/AudioController.h"

#include <utility>

namespace Velora {

bool UISoundButton::IsStateActive() const {
    return AudioController::IsAudioModuleEnabled();
}

void UISoundButton::SetIsStateActive(bool value) {
    AudioController::SetVolume(value ? 1.0f : 0.0f);
}

Engine::HandlerId UISoundButton::Watch(std::function<void()> changed) {
    // The new volume is dropped; the toggle asks IsStateActive again, so one callback type serves
    // every setting.
    return AudioController::OnVolumeChanged.Add([changed = std::move(changed)](float) { changed(); });
}

void UISoundButton::Unwatch(Engine::HandlerId handler) {
    AudioController::OnVolumeChanged.Remove(handler);
}

} // namespace Velora
