#pragma once

#include "engine/scene/Component.h"

namespace Velora::SkinStore {

/// The skin store page. While it is displayed the level takes no touches.
class UISkinStore : public Engine::Component {
public:
    /// True from the moment the page is shown until it has closed.
    bool IsPageDisplayed() const { return isPageDisplayed; }
    void SetIsPageDisplayed(bool value) { isPageDisplayed = value; }

private:
    bool isPageDisplayed = false;
};

} // namespace Velora::SkinStore
