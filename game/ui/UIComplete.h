#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace Velora {

/// The level complete page: the stars of the level just won and its coins.
class UIComplete : public Engine::Component {
public:
    /// Stars of the level just won, 1 to 3; set before the page is shown.
    int32_t StarsAmount() const { return starsAmount; }
    void SetStarsAmount(int32_t value) { starsAmount = value; }

    /// True from the moment the page is shown until it has closed.
    bool IsPageDisplayed() const { return isPageDisplayed; }
    void SetIsPageDisplayed(bool value) { isPageDisplayed = value; }

private:
    int32_t starsAmount = 0;
    bool isPageDisplayed = false;
};

} // namespace Velora
