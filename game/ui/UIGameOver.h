#pragma once

#include "velora/ui/UIPage.h"

namespace Velora {

/// The level failed page, shown over the game page after a lost level. It shows and hides at once.
class UIGameOver : public UIPage {
public:
    /// Nothing to set up.
    void Initialise() override;
    /// Open at once.
    void PlayShowAnimation() override;
    /// Closed at once.
    void PlayHideAnimation() override;
};

} // namespace Velora
