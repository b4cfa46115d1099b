#pragma once

#include "game/levels/ItemSave.h"

#include <cstdint>

namespace Velora {

/// One swimmer of a level: where it floats and how much of the level's waiting time it starts with.
class CharacterSave {
public:
    CharacterSave() = default;
    /// The waiting level is a whole number stored as the share.
    CharacterSave(const ::Velora::ItemSave& itemSave, int32_t waitingLevel)
        : itemSave(itemSave), waitingPercentage(static_cast<float>(waitingLevel)) {}

    /// Where the swimmer floats; only the position is used in play.
    const ::Velora::ItemSave& ItemSave() const { return itemSave; }
    void SetItemSave(const ::Velora::ItemSave& value) { itemSave = value; }
    /// Share of the level's waiting duration the countdown starts with, 0 to 1.
    float WaitingPercentage() const { return waitingPercentage; }
    void SetWaitingPercentage(float value) { waitingPercentage = value; }

    bool operator==(const CharacterSave&) const = default;

private:
    ::Velora::ItemSave itemSave;
    float waitingPercentage = 0.0f;
};

} // namespace Velora
