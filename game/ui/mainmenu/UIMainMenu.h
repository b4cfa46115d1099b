#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "velora/ui/UIPage.h"

namespace Velora {

namespace Tidewatch {
class UIPersistent;
} // namespace Tidewatch

/// The waiting screen of a freshly loaded level: a touch anywhere on it starts play.
class UIMainMenu : public UIPage, public Engine::IPointerDownHandler {
public:
    /// Seconds the page takes to close.
    static constexpr float HIDDEN_PAGE_DELAY = 0.55f;

    /// Raised by a touch on the page while it is displayed.
    Engine::Event<> OnTapToPlay;

    /// Remembers the persistent page.
    void Initialise() override;
    /// Shows the coin counter; open at once.
    void PlayShowAnimation() override;
    /// Closes 0.55 s later.
    void PlayHideAnimation() override;
    /// A touch on the page starts play while it is displayed.
    void OnPointerDown(const Engine::PointerEventData& eventData) override;

private:
    Engine::Ref<Tidewatch::UIPersistent> uiPersistent;
};

} // namespace Velora
