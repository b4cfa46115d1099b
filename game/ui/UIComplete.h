#pragma once

#include "velora/ui/UIPage.h"

#include <cstdint>

namespace Velora {

/// The level complete page: the stars of the level just won. It shows and hides at once.
class UIComplete : public UIPage {
public:
    /// Stars of the level just won, 1 to 3; set before the page is shown.
    int32_t StarsAmount() const { return starsAmount; }
    void SetStarsAmount(int32_t value) { starsAmount = value; }

    /// Nothing to set up.
    void Initialise() override;
    /// Open at once.
    void PlayShowAnimation() override;
    /// Closed at once.
    void PlayHideAnimation() override;

private:
    int32_t starsAmount = 0;
};

} // namespace Velora
