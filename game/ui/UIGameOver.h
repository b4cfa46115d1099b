#pragma once

#include "engine/scene/Component.h"

namespace Velora {

/// The level failed page, shown over the game page after a lost level.
class UIGameOver : public Engine::Component {
public:
    /// True from the moment the page is shown until it has closed.
    bool IsPageDisplayed() const { return isPageDisplayed; }
    void SetIsPageDisplayed(bool value) { isPageDisplayed = value; }

private:
    bool isPageDisplayed = false;
};

} // namespace Velora
