/*
 * Keeps a switch's picture in step with a setting that the subclass stores, watching it only while
 * the component is enabled.
 */
#include "game/ui/mainmenu/UIMainMenuToggle.h"

#include "engine/ui/Image.h"

namespace Velora {

void UIMainMenuToggle::OnEnable() {
    ShowState(IsStateActive());
    watchHandler = Watch([this] { ShowState(IsStateActive()); });
}

void UIMainMenuToggle::OnDisable() {
    Unwatch(watchHandler);
}

void UIMainMenuToggle::OnButtonClicked() {
    UIMainMenuButton::OnButtonClicked();
    // The state is read back afterwards, so the image shows what was really stored.
    SetIsStateActive(!IsStateActive());
    ShowState(IsStateActive());
}

void UIMainMenuToggle::ShowState(bool active) {
    if (Engine::Image* image = stateImage.Get())
        image->SetSprite(active ? enabledStateSprite : disabledStateSprite);
}

} // namespace Velora
