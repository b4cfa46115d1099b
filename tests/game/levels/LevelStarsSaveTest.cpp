#include "game/levels/LevelStarsSave.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Velora::Tidewatch {
namespace {

struct RecordCase {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> wins; // level index, stars
    int32_t lastImproved;
    std::string text;
};

TEST(LevelStarsSaveTest, KeepsTheBestStarsOfEachLevel) {
    const std::vector<RecordCase> cases = {
        {"first win", {{0, 2}}, 2, R"({"stars":"2"})"},
        {"better win", {{0, 1}, {0, 3}}, 2, R"({"stars":"3"})"},
        {"worse win keeps the best", {{0, 3}, {0, 1}}, 0, R"({"stars":"3"})"},
        {"a later level grows the list with unwon levels", {{3, 1}}, 1, R"({"stars":"0001"})"},
        {"more than three stars count as three", {{1, 7}}, 3, R"({"stars":"03"})"},
        {"no stars record nothing", {{2, 0}}, 0, R"({"stars":""})"},
        {"a negative index is refused", {{-1, 3}}, 0, R"({"stars":""})"},
        {"an index past the last kept level is refused",
         {{LevelStarsSave::MAX_LEVELS, 3}},
         0,
         R"({"stars":""})"},
    };
    for (const RecordCase& c : cases) {
        LevelStarsSave save;
        int32_t improved = -1;
        for (const auto& [level, stars] : c.wins)
            improved = save.Record(level, stars);
        EXPECT_EQ(improved, c.lastImproved) << c.name;
        EXPECT_EQ(save.ToJsonText(), c.text) << c.name;
    }
}

TEST(LevelStarsSaveTest, ReadsBackWhatItWroteAndMendsBadDigits) {
    LevelStarsSave written;
    written.Record(0, 3);
    written.Record(2, 1);
    LevelStarsSave read;
    ASSERT_TRUE(read.FromJsonText(written.ToJsonText()).Ok());
    EXPECT_EQ(read.Count(), 3);
    EXPECT_EQ(read.Best(0), 3);
    EXPECT_EQ(read.Best(1), 0);
    EXPECT_EQ(read.Best(2), 1);
    EXPECT_EQ(read.Best(3), 0) << "a level past the list was never won";

    LevelStarsSave damaged;
    ASSERT_TRUE(damaged.FromJsonText(R"({"stars":"3x9-2"})").Ok());
    EXPECT_EQ(damaged.ToJsonText(), R"({"stars":"30002"})");
    LevelStarsSave mistyped;
    mistyped.Record(0, 2);
    ASSERT_TRUE(mistyped.FromJsonText(R"({"stars":12})").Ok());
    EXPECT_EQ(mistyped.Best(0), 2) << "a mistyped member leaves the list as it was";
}

} // namespace
} // namespace Velora::Tidewatch
