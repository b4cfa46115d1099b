#pragma once

#include "game/ui/mainmenu/UIMainMenuButton.h"

#include <cstdint>

namespace Velora {

/// The HUD button that skips the level for a rewarded video.
class UISkipLevelButton : public UIMainMenuButton {
public:
    /// The button sound; while the level is in play, asks for a rewarded video (a refused one shows the
    /// network error). The level is skipped only if the video was watched and the same level is still in
    /// play when the answer arrives: a level that ended meanwhile has already moved the game on.
    void OnButtonClicked() override;

private:
    static bool IsInPlay(int32_t levelIndex);
};

} // namespace Velora
