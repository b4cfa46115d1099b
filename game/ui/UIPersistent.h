#pragma once

#include "engine/scene/Ref.h"
#include "velora/ui/UIPage.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Velora {
class CurrencyUIPanelSimple;
} // namespace Velora

namespace Velora::Tidewatch {

/// The page that stays up in the menu and during play: the level label and the coin counter. It shows
/// and hides at once.
class UIPersistent : public UIPage {
public:
    /// The level label.
    Engine::Ref<Engine::Text> levelText;
    /// The coin counter.
    Engine::Ref<CurrencyUIPanelSimple> coinsPanel;
    /// The panel kept inside the device's safe area.
    Engine::Ref<Engine::RectTransform> safeArea;

    /// Sets the coin counter up and fits the panel to the safe area.
    void Initialise() override;
    /// Open at once.
    void PlayShowAnimation() override;
    /// Closed at once.
    void PlayHideAnimation() override;

    /// Shows the coin counter.
    void ShowCoins();
    /// Hides the coin counter; play has started.
    void HideCoins();
    /// The label becomes "LEVEL " and the number.
    void UpdateLevelText(int number);
};

} // namespace Velora::Tidewatch
