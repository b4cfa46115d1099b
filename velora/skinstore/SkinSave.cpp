/*
 * Stores a skin's progress as two JSON fields, whose keys must match between writing and reading.
 */
#include "velora/skinstore/SkinSave.h"

#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonWriter.h"

namespace Velora::SkinStore {

void SkinSave::ToJson(Engine::JsonWriter& writer) const {
    writer.AddBool("isUnlocked", isUnlocked);
    writer.AddInt("rewardedVideoWatchedAmount", rewardedVideoWatchedAmount);
}

void SkinSave::FromJson(const Engine::JsonReader& reader) {
    // A field that cannot be read leaves the member as it is, so a new object keeps its defaults.
    if (auto stored = reader.GetBool("isUnlocked"))
        isUnlocked = *stored;
    if (auto stored = reader.GetInt("rewardedVideoWatchedAmount"))
        rewardedVideoWatchedAmount = *stored;
}

} // namespace Velora::SkinStore
