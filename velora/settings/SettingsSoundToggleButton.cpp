#include "velora/settings/SettingsSoundToggleButton.h"

#include "engine/ui/Image.h"
#include "velora/audio/AudioController.h"

namespace Velora {

void SettingsSoundToggleButton::OnEnable() {
    isActive = AudioController::GetVolume() != 0.0f;
    ShowState();
}

void SettingsSoundToggleButton::OnClick() {
    isActive = !isActive;
    ShowState();
    AudioController::SetVolume(isActive ? 1.0f : 0.0f);
    PlayButtonSound();
}

void SettingsSoundToggleButton::ShowState() {
    if (Engine::Image* image = imageRef.Get())
        image->SetSprite(isActive ? activeSprite : disableSprite);
}

} // namespace Velora
