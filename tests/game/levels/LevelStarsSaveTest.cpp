/*
 * Checks the record of the best stars won per level, kept as a string with one digit for each
 * level index. The first test runs sequences of wins through Record and compares the last return
 * value, the list length and the stored JSON text. The second passes one save's text to another
 * and then loads damaged text. Each row works on a fresh save, so nothing carries over between
 * rows.
 */
#include "game/levels/LevelStarsSave.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Velora::Tidewatch {
namespace {

struct RecordCase {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> wins; // level index, stars
    // Stars gained over the earlier best by the last win: 1 then 3 gives 2, while 3 then 1 gives
    // 0.
    int32_t lastImproved;
    std::string firstLevels; // the list's start; the rest of its block is levels never won
    int32_t count;
};

// The stored text of a list of count levels that starts with the given stars.
std::string Stored(const std::string& firstLevels, int32_t count) {
    std::string stars = firstLevels;
    // Pads with '0' up to count, so "0001" stands for a first win on level index 3.
    stars.resize(static_cast<size_t>(count), '0');
    return "{\"stars\":\"" + stars + "\"}";
}

TEST(LevelStarsSaveTest, KeepsTheBestStarsOfEachLevel) {
    constexpr int32_t B = LevelStarsSave::BLOCK;
    // Index B is the first one past a block, so that row needs B + 1 digits and the list grows to
    // 2 * B. Refused wins leave the list empty, with a count of 0.
    const std::vector<RecordCase> cases = {
        {"first win", {{0, 2}}, 2, "2", B},
        {"better win", {{0, 1}, {0, 3}}, 2, "3", B},
        {"worse win keeps the best", {{0, 3}, {0, 1}}, 0, "3", B},
        {"a later level is kept beside unwon ones", {{3, 1}}, 1, "0001", B},
        {"a level past the block grows the list by a block",
         {{0, 3}, {B, 2}},
         2,
         "3" + std::string(B - 1, '0') + "2",
         2 * B},
        {"more than three stars count as three", {{1, 7}}, 3, "03", B},
        {"no stars record nothing", {{2, 0}}, 0, "", 0},
        {"a negative index is refused", {{-1, 3}}, 0, "", 0},
        {"an index past the last kept level is refused", {{LevelStarsSave::MAX_LEVELS, 3}}, 0, "", 0},
        {"the last kept level", {{LevelStarsSave::MAX_LEVELS - 1, 1}}, 1, "", LevelStarsSave::MAX_LEVELS},
    };
    for (const RecordCase& c : cases) {
        LevelStarsSave save;
        // No row expects -1, so a row whose wins never ran could not pass by accident.
        int32_t improved = -1;
        for (const auto& [level, stars] : c.wins)
            improved = save.Record(level, stars);
        EXPECT_EQ(improved, c.lastImproved) << c.name;
        EXPECT_EQ(save.Count(), c.count) << c.name;
        // The win on the last kept level sits at the end of the list, which Stored cannot express
        // because it only fills from the front. That row is checked by its count and return value
        // alone.
        if (c.count < LevelStarsSave::MAX_LEVELS) {
            EXPECT_EQ(save.ToJsonText(), Stored(c.firstLevels, c.count)) << c.name;
        }
    }
}

TEST(LevelStarsSaveTest, ReadsBackWhatItWroteAndMendsBadDigits) {
    LevelStarsSave written;
    written.Record(0, 3);
    written.Record(2, 1);
    LevelStarsSave read;
    ASSERT_TRUE(read.FromJsonText(written.ToJsonText()).Ok());
    // The padded list is written whole, so the count read back is a full block although the
    // highest level won is index 2.
    EXPECT_EQ(read.Count(), LevelStarsSave::BLOCK);
    EXPECT_EQ(read.Best(0), 3);
    EXPECT_EQ(read.Best(1), 0);
    EXPECT_EQ(read.Best(2), 1);
    EXPECT_EQ(read.Best(3), 0);
    EXPECT_EQ(read.Best(LevelStarsSave::BLOCK), 0) << "a level past the list was never won";

    LevelStarsSave damaged;
    // Characters that are not a star count from 0 to 3 become '0' in place, so the 2 at index 4
    // keeps its level. The list stays five long and is not padded to a block.
    ASSERT_TRUE(damaged.FromJsonText(R"({"stars":"3x9-2"})").Ok());
    EXPECT_EQ(damaged.ToJsonText(), R"({"stars":"30002"})");
    LevelStarsSave mistyped;
    // Gives the save a value to lose, so that the check below can tell an untouched list from a
    // cleared one.
    mistyped.Record(0, 2);
    ASSERT_TRUE(mistyped.FromJsonText(R"({"stars":12})").Ok());
    EXPECT_EQ(mistyped.Best(0), 2) << "a mistyped member leaves the list as it was";
}

} // namespace
} // namespace Velora::Tidewatch
