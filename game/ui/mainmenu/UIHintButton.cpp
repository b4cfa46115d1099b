/*
 * Turns a tap into the level's hint, either directly or by way of a rewarded video.
 */
#include "game/ui/mainmenu/UIHintButton.h"

#include "game/controllers/GameController.h"
#include "game/controllers/HintController.h"
#include "velora/ads/AdsManager.h"

#include <cstdint>

namespace Velora {

void UIHintButton::OnButtonClicked() {
    UIMainMenuButton::OnButtonClicked();
    using Tidewatch::HintController;
    HintController* hint = HintController::Instance();
    const int32_t levelIndex = Tidewatch::GameController::CurrentLevelIndex();
    // Checked before any video is offered, so nobody watches one for a hint that cannot be shown.
    if (hint == nullptr || !HintController::IsInPlay(levelIndex) || hint->Proof() == nullptr)
        return;
    if (hint->IsPaid()) {
        hint->Show();
        return;
    }
    // Captures the index alone and looks the controller up again, as it may be gone when the
    // answer comes.
    AdsManager::ShowRewardBasedVideo(
        [levelIndex](bool hasReward) {
            if (!hasReward)
                return;
            if (HintController* rewarded = HintController::Instance())
                rewarded->OnVideoRewarded(levelIndex);
        },
        true);
}

} // namespace Velora
