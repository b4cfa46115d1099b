#pragma once

#include "velora/save/ISaveObject.h"

#include <cstdint>
#include <string>

namespace Velora::Tidewatch {

/// The best stars earned on each level, by level index: one digit 0 to 3 a level in the stored text
/// ("3102"), grown as levels are won. A level never won reads 0.
/// The text grows a block of levels at a time: a save copies it on every write, and a length that changed
/// with every level won would leave the allocator caching a buffer of each length.
class LevelStarsSave final : public ISaveObject {
public:
    /// Levels past this index are not recorded: the index may grow far past the shipped levels.
    static constexpr int32_t MAX_LEVELS = 100000;
    static constexpr int32_t MAX_STARS = 3;
    static constexpr int32_t BLOCK = 256;

    /// The best stars of a level, 0 when it was never won or is out of range.
    int32_t Best(int32_t levelIndex) const;
    /// Keeps stars as the level's best when they beat it; returns by how many stars the best grew.
    int32_t Record(int32_t levelIndex, int32_t stars);
    /// Levels the list holds, won or not, in whole blocks.
    int32_t Count() const { return static_cast<int32_t>(stars.size()); }

    /// Nothing to copy: the text is its own stored field.
    void Flush() override {}
    /// {"stars":"3102"}
    void ToJson(Engine::JsonWriter& writer) const override;
    /// Takes "stars" when it is text; a character that is no star count reads as 0.
    void FromJson(const Engine::JsonReader& reader) override;

private:
    std::string stars;
};

} // namespace Velora::Tidewatch
