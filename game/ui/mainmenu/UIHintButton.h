#pragma once

#include "game/ui/mainmenu/UIMainMenuButton.h"

namespace Velora {

/// The HUD button that shows the level's proven stroke as a ghost.
class UIHintButton : public UIMainMenuButton {
public:
    /// The button sound; while a level with a proof is in play, shows its hint: at once when it was paid
    /// on this level already, else after a rewarded video (a refused one shows the network error, a video
    /// closed early shows nothing). The hint comes only if the same level is still in play when the
    /// reward arrives.
    void OnButtonClicked() override;
};

} // namespace Velora
