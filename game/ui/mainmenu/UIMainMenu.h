#pragma once

#include "engine/scene/Component.h"

namespace Velora {

/// The waiting screen of a freshly loaded level; a stroke begun on the start marker also leaves it.
class UIMainMenu : public Engine::Component {
public:
    /// True from the moment the page is shown until it has closed.
    bool IsPageDisplayed() const { return isPageDisplayed; }
    void SetIsPageDisplayed(bool value) { isPageDisplayed = value; }

private:
    bool isPageDisplayed = false;
};

} // namespace Velora
