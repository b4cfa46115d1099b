#pragma once

#include "engine/scene/Component.h"

namespace Velora::Tidewatch {

/// A developer's panel of four buttons: jump to the first, the previous or the next level, or put the
/// panel itself away.
class UIDevPanel : public Engine::Component {
public:
    void FirstLevelButton();
    void PrevLevelButton();
    void NextLevelButton();
    /// Deactivates the panel's own object.
    void HideButton();
};

} // namespace Velora::Tidewatch
