/*
 * Keeps a button's picture in step with a setting that the subclass reads, writes and watches.
 */
#include "velora/settings/SettingsToggleButton.h"

#include "engine/ui/Image.h"

namespace Velora {

void SettingsToggleButton::OnEnable() {
    isActive = StoredState();
    ShowState();
    // The handler captures this, so OnDisable has to remove it before the button can go away.
    watchHandler = Watch([this] {
        isActive = StoredState();
        ShowState();
    });
}

void SettingsToggleButton::OnDisable() {
    Unwatch(watchHandler);
}

void SettingsToggleButton::OnClick() {
    isActive = !isActive;
    ShowState();
    StoreState(isActive);
    PlayButtonSound();
}

void SettingsToggleButton::ShowState() {
    if (Engine::Image* image = imageRef.Get())
        image->SetSprite(isActive ? activeSprite : disableSprite);
}

} // namespace Velora
