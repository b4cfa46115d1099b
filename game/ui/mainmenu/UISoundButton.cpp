#include "game/ui/mainmenu/UISoundButton.h"

#include "velora/audio/AudioController.h"

namespace Velora {

bool UISoundButton::IsStateActive() const {
    return AudioController::IsAudioModuleEnabled();
}

void UISoundButton::SetIsStateActive(bool value) {
    AudioController::SetVolume(value ? 1.0f : 0.0f);
}

} // namespace Velora
