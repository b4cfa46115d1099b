#include "game/ui/mainmenu/UIMainMenuToggle.h"

#include "engine/ui/Image.h"

namespace Velora {

void UIMainMenuToggle::OnCreated() {
    ShowState(IsStateActive());
}

void UIMainMenuToggle::OnButtonClicked() {
    UIMainMenuButton::OnButtonClicked();
    SetIsStateActive(!IsStateActive());
    ShowState(IsStateActive());
}

void UIMainMenuToggle::ShowState(bool active) {
    if (Engine::Image* image = stateImage.Get())
        image->SetSprite(active ? enabledStateSprite : disabledStateSprite);
}

} // namespace Velora
