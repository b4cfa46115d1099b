#pragma once

#include "velora/ui/UIPage.h"

namespace Velora::SkinStore {

/// The skin store page. While it is displayed the level takes no touches. It shows and hides at once.
class UISkinStore : public UIPage {
public:
    /// Nothing to set up.
    void Initialise() override;
    /// Open at once.
    void PlayShowAnimation() override;
    /// Closed at once.
    void PlayHideAnimation() override;
};

} // namespace Velora::SkinStore
