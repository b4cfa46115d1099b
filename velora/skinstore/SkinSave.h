#pragma once

#include "velora/save/ISaveObject.h"

#include <cstdint>

namespace Velora::SkinStore {

/// A skin's progress: whether it is owned and how many rewarded videos were watched toward it.
class SkinSave final : public ISaveObject {
public:
    bool isUnlocked = false;
    int32_t rewardedVideoWatchedAmount = 0;

    /// Nothing to copy: the fields are stored as they are.
    void Flush() override {}
    /// {"isUnlocked":...,"rewardedVideoWatchedAmount":...}
    void ToJson(Engine::JsonWriter& writer) const override;
    /// Takes each field when it holds the right type.
    void FromJson(const Engine::JsonReader& reader) override;
};

} // namespace Velora::SkinStore
