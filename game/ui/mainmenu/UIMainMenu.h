#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "velora/ui/UIPage.h"

#include <glm/vec2.hpp>
#include <memory>

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Velora {

class TweenCase;
class UIMainMenuButton;

namespace Tidewatch {
class UIPersistent;
} // namespace Tidewatch

/// The waiting screen of a freshly loaded level: a pulsing tap-to-play label and three side buttons that
/// slide in from beside the screen; a touch anywhere else on it starts play.
class UIMainMenu : public UIPage, public Engine::IPointerDownHandler {
public:
    /// Seconds the page takes to close.
    static constexpr float HIDDEN_PAGE_DELAY = 0.55f;

    /// The tap-to-play label's rectangle.
    Engine::Ref<Engine::RectTransform> tapToPlayRect;
    /// The side buttons.
    Engine::Ref<UIMainMenuButton> storeButton;
    Engine::Ref<UIMainMenuButton> levelMapButton;
    Engine::Ref<UIMainMenuButton> vibrationButton;
    Engine::Ref<UIMainMenuButton> soundButton;
    /// The panel kept inside the device's safe area.
    Engine::Ref<Engine::RectTransform> safeArea;

    /// Raised by a touch on the page while it is displayed.
    Engine::Event<> OnTapToPlay;

    /// Remembers the persistent page and fits the panel to the safe area.
    void Initialise() override;
    /// Pops the label in, slides the side buttons in, shows the coin counter; open at once.
    void PlayShowAnimation() override;
    /// Hides the label at once, slides the side buttons out; closes 0.55 s later.
    void PlayHideAnimation() override;
    /// A touch on the page starts play while it is displayed, unless it lands on one of the page's
    /// controls: their own click follows, and starting play would take the page's input first.
    void OnPointerDown(const Engine::PointerEventData& eventData) override;

    /// Pops the label in (or sets it at once), then lets it pulse.
    void ShowTapToPlay(bool immediately);
    /// Pops the label out (or hides it at once).
    void HideTapToPlayText(bool immediately);

    /// The label's running pulse, if one was started.
    const std::shared_ptr<TweenCase>& TapToPlayPingPong() const { return tapToPlayPingPong; }

private:
    void StartPulse();
    bool IsOnControl(glm::vec2 screenPoint) const;

    std::shared_ptr<TweenCase> tapToPlayPingPong;
    std::shared_ptr<TweenCase> closeCall;
    Engine::Ref<Tidewatch::UIPersistent> uiPersistent;
};

} // namespace Velora
