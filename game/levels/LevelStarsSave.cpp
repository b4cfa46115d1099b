/*
 * Keeps one digit character per level and moves that text to and from the save. Record only raises
 * a digit, and FromJson replaces characters outside 0 to 3, so the subtraction in Best yields a
 * valid star count.
 */
#include "game/levels/LevelStarsSave.h"

#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonWriter.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Velora::Tidewatch {

int32_t LevelStarsSave::Best(int32_t levelIndex) const {
    if (levelIndex < 0 || levelIndex >= Count())
        return 0;
    return stars[static_cast<size_t>(levelIndex)] - '0';
}

int32_t LevelStarsSave::Record(int32_t levelIndex, int32_t earned) {
    if (levelIndex < 0 || levelIndex >= MAX_LEVELS)
        return 0;
    const int32_t clamped = std::clamp(earned, 0, MAX_STARS);
    const int32_t best = Best(levelIndex);
    // Returning before the resize means a result of 0 stars never grows the text.
    if (clamped <= best)
        return 0;
    if (levelIndex >= Count()) {
        // Level 300 needs 300 / 256 + 1 = 2 blocks, so 512 digits; the last block is cut at
        // MAX_LEVELS.
        const int32_t blocks = levelIndex / BLOCK + 1;
        stars.resize(static_cast<size_t>(std::min(blocks * BLOCK, MAX_LEVELS)), '0');
    }
    stars[static_cast<size_t>(levelIndex)] = static_cast<char>('0' + clamped);
    return clamped - best;
}

void LevelStarsSave::ToJson(Engine::JsonWriter& writer) const {
    writer.AddString("stars", stars);
}

void LevelStarsSave::FromJson(const Engine::JsonReader& reader) {
    std::optional<std::string> stored = reader.GetString("stars");
    // Without stored text the current stars stay.
    if (!stored)
        return;
    if (stored->size() > static_cast<size_t>(MAX_LEVELS))
        stored->resize(static_cast<size_t>(MAX_LEVELS));
    for (char& digit : *stored)
        if (digit < '0' || digit > '0' + MAX_STARS)
            digit = '0';
    stars = std::move(*stored);
}

} // namespace Velora::Tidewatch
