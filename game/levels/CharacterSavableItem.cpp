/*
 * The preview found on enabling receives the waiting share from Update, but only when it differs
 * from the last share recorded.
 */
#include "game/levels/CharacterSavableItem.h"

namespace Velora {

void CharacterSavableItem::OnEnable() {
    swimmer = GetComponent<IWaitingTimerPreview>();
}

void CharacterSavableItem::Update() {
    if (waitingPercentage == shownPercentage)
        return;
    shownPercentage = waitingPercentage;
    if (IWaitingTimerPreview* preview = swimmer.Get())
        preview->InitTimerForLevelEditor(waitingPercentage);
}

} // namespace Velora
