/*
 * Offers a skip for a rewarded video and tests the level twice, at the tap and again at the
 * answer.
 */
#include "game/ui/mainmenu/UISkipLevelButton.h"

#include "game/controllers/GameController.h"
#include "game/controllers/LevelController.h"
#include "velora/ads/AdsManager.h"

namespace Velora {

bool UISkipLevelButton::IsInPlay(int32_t levelIndex) {
    const Tidewatch::LevelController* level = Tidewatch::LevelController::Instance();
    return level != nullptr && level->IsInputActive() &&
           Tidewatch::GameController::CurrentLevelIndex() == levelIndex;
}

void UISkipLevelButton::OnButtonClicked() {
    UIMainMenuButton::OnButtonClicked();
    const int32_t levelIndex = Tidewatch::GameController::CurrentLevelIndex();
    if (!IsInPlay(levelIndex))
        return;
    AdsManager::ShowRewardBasedVideo(
        [levelIndex](bool hasReward) {
            // The index was captured at the tap: tapped on index 3 with index 4 current when the
            // answer comes, the comparison fails and nothing is skipped.
            if (!hasReward || !IsInPlay(levelIndex))
                return;
            if (Tidewatch::GameController* game = Tidewatch::GameController::Instance())
                game->SkipLevelFromGameplay();
        },
        true);
}

} // namespace Velora
