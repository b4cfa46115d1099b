#include "game/ui/mainmenu/UIMainMenu.h"

#include "game/ui/UIPersistent.h"
#include "velora/tween/Tween.h"
#include "velora/ui/UIController.h"

namespace Velora {

void UIMainMenu::Initialise() {
    uiPersistent = UIController::GetPage<Tidewatch::UIPersistent>();
}

void UIMainMenu::PlayShowAnimation() {
    if (Tidewatch::UIPersistent* persistent = uiPersistent.Get())
        persistent->ShowCoins();
    UIController::OnPageOpened(*this);
}

void UIMainMenu::PlayHideAnimation() {
    const Engine::Ref<UIMainMenu> self(*this);
    Tween::DelayedCall(HIDDEN_PAGE_DELAY, [self] {
        if (UIMainMenu* page = self.Get())
            UIController::OnPageClosed(*page);
    });
}

void UIMainMenu::OnPointerDown(const Engine::PointerEventData& /*eventData*/) {
    if (IsPageDisplayed())
        OnTapToPlay.Raise();
}

} // namespace Velora
