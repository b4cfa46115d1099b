#include "game/ui/mainmenu/UIStoreButton.h"

#include "game/controllers/GameController.h"
#include "game/ui/UIPersistent.h"
#include "game/ui/mainmenu/UIMainMenu.h"
#include "velora/skinstore/UISkinStore.h"
#include "velora/ui/UIController.h"

namespace Velora {

void UIStoreButton::OnButtonClicked() {
    UIMainMenuButton::OnButtonClicked();
    UIController::HidePage<UIMainMenu>();
    UIController::HidePage<Tidewatch::UIPersistent>();
    // One subscription however often the button is tapped before the store closes.
    if (pageClosedHandler == 0) {
        const Engine::Ref<UIStoreButton> self(*this);
        pageClosedHandler = UIController::OnPageClosedEvent.Add([self](UIPage& page, std::type_index type) {
            if (UIStoreButton* button = self.Get())
                button->OnPageClosed(page, type);
        });
    }
    UIController::ShowPage<SkinStore::UISkinStore>();
}

void UIStoreButton::OnDestroy() {
    StopListening();
}

void UIStoreButton::OnPageClosed(UIPage& /*page*/, std::type_index pageType) {
    if (pageType != std::type_index(typeid(SkinStore::UISkinStore)))
        return;
    StopListening();
    OnSkinsStoreClosed();
}

void UIStoreButton::OnSkinsStoreClosed() {
    // The game flow waits for a menu still closing from the tap that opened the store.
    if (Tidewatch::GameController* game = Tidewatch::GameController::Instance())
        game->ShowMainMenu();
    else
        UIController::ShowPage<UIMainMenu>();
    UIController::ShowPage<Tidewatch::UIPersistent>();
}

void UIStoreButton::StopListening() {
    if (pageClosedHandler != 0)
        UIController::OnPageClosedEvent.Remove(pageClosedHandler);
    pageClosedHandler = 0;
}

} // namespace Velora
