/*
 * Reads and writes a skin's progress through its attached save object; before Init the getters
 * give false or 0 and the setters do nothing.
 */
#include "velora/skinstore/SkinData.h"

#include "velora/save/SaveController.h"
#include "velora/skinstore/SkinSave.h"

namespace Velora::SkinStore {

void SkinData::Init() {
    save = SaveController::GetSaveObject<SkinSave>("Skin :" + uniqueId);
    // The purchase type plays no part: with a cost of 3, three watched videos unlock the skin.
    if (save != nullptr && !isDummy && save->rewardedVideoWatchedAmount >= cost)
        save->isUnlocked = true;
}

bool SkinData::IsUnlocked() const {
    return save != nullptr && save->isUnlocked;
}

void SkinData::SetUnlocked(bool unlocked) const {
    if (save != nullptr)
        save->isUnlocked = unlocked;
}

int32_t SkinData::RewardedVideoWatchedAmount() const {
    return save != nullptr ? save->rewardedVideoWatchedAmount : 0;
}

void SkinData::SetRewardedVideoWatchedAmount(int32_t amount) const {
    if (save != nullptr)
        save->rewardedVideoWatchedAmount = amount;
}

} // namespace Velora::SkinStore
