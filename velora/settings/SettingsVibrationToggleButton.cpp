#include "velora/settings/SettingsVibrationToggleButton.h"

#include "engine/ui/Image.h"
#include "velora/audio/AudioController.h"

namespace Velora {

void SettingsVibrationToggleButton::OnEnable() {
    isActive = AudioController::IsVibrationEnabled();
    ShowState();
}

void SettingsVibrationToggleButton::OnClick() {
    isActive = !isActive;
    ShowState();
    AudioController::SetVibrationState(isActive);
    PlayButtonSound();
}

void SettingsVibrationToggleButton::ShowState() {
    if (Engine::Image* image = imageRef.Get())
        image->SetSprite(isActive ? activeSprite : disableSprite);
}

} // namespace Velora
