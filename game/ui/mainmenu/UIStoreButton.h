#pragma once

#include "engine/runtime/Event.h"
#include "game/ui/mainmenu/UIMainMenuButton.h"

#include <typeindex>

namespace Velora {

class UIPage;

/// The main menu's button to the skin store: the menu and the persistent page make way for the store
/// page and come back when it closes.
class UIStoreButton : public UIMainMenuButton {
public:
    /// The button sound; hides the menu and the persistent page and opens the store page.
    void OnButtonClicked() override;

protected:
    void OnDestroy() override;

private:
    void OnPageClosed(UIPage& page, std::type_index pageType);
    void OnSkinsStoreClosed();
    void StopListening();

    Engine::HandlerId pageClosedHandler = 0;
};

} // namespace Velora
