#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Velora::Tidewatch {

/// The page that stays up in the menu and during play: the level label and the coin counter.
class UIPersistent : public Engine::Component {
public:
    /// The level label.
    Engine::Ref<Engine::Text> levelText;
    /// The coin counter.
    Engine::Ref<Engine::SceneObject> coinsPanel;

    /// Hides the coin counter; play has started.
    void HideCoins();
    /// The label becomes "LEVEL " and the number.
    void UpdateLevelText(int number);

    /// True from the moment the page is shown until it has closed.
    bool IsPageDisplayed() const { return isPageDisplayed; }
    void SetIsPageDisplayed(bool value) { isPageDisplayed = value; }

private:
    bool isPageDisplayed = false;
};

} // namespace Velora::Tidewatch
