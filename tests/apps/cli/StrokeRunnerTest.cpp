#include "apps/cli/StrokeRunner.h"
#include "content/ContentDirectory.h"
#include "game/levels/LevelFile.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Velora::Tidewatch::Level;
using Outcome = StrokeResult::Outcome;

Level Sample(const std::string& name) {
    const Engine::Result<Level> level = Velora::Tidewatch::LevelFile::Read(
        Velora::Tidewatch::Content::ContentDirectory::SourceFolder() / "levels" / name);
    EXPECT_TRUE(level.Ok()) << level.Error();
    return level.Ok() ? level.Value() : Level();
}

glm::vec3 Sea(float x, float z) {
    return {x, 0.0f, z};
}

const glm::vec3 START = Sea(0, -7);

struct Play {
    const char* name;
    const char* level;
    std::vector<glm::vec3> stroke;
    Outcome outcome;
    int stars;
    int saved;
    int drowned;
    int coinsPicked;
    bool sank;
};

void PrintTo(const Play& c, std::ostream* out) {
    *out << c.name;
}

const Play PLAYS[] = {
    {"every swimmer and coin", "level01.json", {START, Sea(0, 3.5f)}, Outcome::Won, 3, 2, 0, 2, false},
    {"the first swimmer only, the second drowns",
     "level01.json",
     {START, Sea(0, -1)},
     Outcome::Won,
     1,
     1,
     1,
     1,
     false},
    {"around a coin",
     "level01.json",
     {START, Sea(1.8f, -4.5f), Sea(0, -2.5f), Sea(0, 3.5f)},
     Outcome::Won,
     2,
     2,
     0,
     1,
     false},
    {"into the obstacle's lane",
     "level03.json",
     {START, Sea(2, -2), Sea(0, 0), Sea(-4.5f, 0)},
     Outcome::Lost,
     0,
     1,
     0,
     1,
     true},
    {"begun off the start marker",
     "level01.json",
     {Sea(3, -7), Sea(3, 3)},
     Outcome::Undecided,
     0,
     0,
     0,
     0,
     false},
    {"a tap on the marker", "level01.json", {START}, Outcome::Undecided, 0, 0, 0, 0, false},
    {"the fifth level's bends",
     "level05.json",
     {START, Sea(2, -3), Sea(0, 1), Sea(-2.3f, 5.4f)},
     Outcome::Won,
     3,
     3,
     0,
     3,
     false},
};

class StrokePlays : public ::testing::TestWithParam<Play> {};

TEST_P(StrokePlays, GiveTheGamesOutcome) {
    const Play& c = GetParam();
    StrokeRunner runner;
    const StrokeResult result = runner.Play(Sample(c.level), c.stroke);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.stars, c.stars);
    EXPECT_EQ(result.swimmersSaved, c.saved);
    EXPECT_EQ(result.swimmersDrowned, c.drowned);
    EXPECT_EQ(result.coinsPicked, c.coinsPicked);
    EXPECT_EQ(result.boatSank, c.sank);
    EXPECT_EQ(result.ThreeStars(), c.stars == 3);
    EXPECT_EQ(static_cast<int>(result.savedWithSecondsLeft.size()), result.swimmers);
    if (c.outcome == Outcome::Undecided) {
        EXPECT_EQ(result.boatPosition, START);
        EXPECT_EQ(result.pathLength, 0.0f);
        EXPECT_EQ(result.endSeconds, 0.0f);
    } else {
        EXPECT_GT(result.pathLength, 0.0f);
        EXPECT_GT(result.endSeconds, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(SampleLevels, StrokePlays, ::testing::ValuesIn(PLAYS),
                         [](const ::testing::TestParamInfo<Play>& info) {
                             return "Play" + std::to_string(info.index);
                         });

TEST(StrokeRunner, ReportsTimesLengthsAndCountdownMargins) {
    StrokeRunner runner;
    const Level level = Sample("level01.json");
    // Ten units of stroke, drawn at 0.4 units a frame.
    const StrokeResult result = runner.Play(level, std::vector<glm::vec3>{START, Sea(0, 3)});
    ASSERT_TRUE(result.ThreeStars());
    EXPECT_NEAR(result.drawSeconds, 27.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(result.pathLength, 10.0f, 0.6f);
    EXPECT_NEAR(result.boatPosition.x, 0.0f, 0.05f);
    // The recorded trail lags behind the finger, so the boat stops a little short of the stroke's end.
    EXPECT_GT(result.boatPosition.z, 2.0f);
    EXPECT_LE(result.boatPosition.z, 3.0f);
    // The boat sails at 0.3 of its speed; the second swimmer is 10 units out and waits 8 s.
    ASSERT_EQ(result.savedWithSecondsLeft.size(), 2u);
    EXPECT_GT(result.savedWithSecondsLeft[0], result.savedWithSecondsLeft[1]);
    EXPECT_GT(result.savedWithSecondsLeft[1], 0.0f);
    EXPECT_LT(result.savedWithSecondsLeft[0], 8.0f);
    EXPECT_EQ(result.TightestMargin(), result.savedWithSecondsLeft[1]);
    // The level ends when the boat reaches the stroke's end, a little past the last swimmer.
    EXPECT_GE(result.endSeconds, 8.0f - result.savedWithSecondsLeft[1]);
    EXPECT_LT(result.endSeconds, 8.0f - result.savedWithSecondsLeft[1] + 0.5f);

    // Cut short, the same stroke is undecided at the limit, with what happened until then.
    const StrokeResult cut = runner.Play(level, std::vector<glm::vec3>{START, Sea(0, 3)}, 1.0f);
    EXPECT_EQ(cut.outcome, Outcome::Undecided);
    EXPECT_EQ(cut.stars, 0);
    EXPECT_NEAR(cut.endSeconds, 1.0f, 1e-4f);
    EXPECT_EQ(cut.swimmersSaved + cut.swimmersDrowned, 0);
}

// A solver plays thousands of strokes on one runner: each must give exactly what it gives on a game just
// started, whatever was played before.
TEST(StrokeRunner, APlayGivesTheSameOnAGameJustStartedAsAfterOtherPlays) {
    std::vector<StrokeResult> fresh;
    for (const Play& c : PLAYS) {
        StrokeRunner runner;
        fresh.push_back(runner.Play(Sample(c.level), c.stroke));
    }
    StrokeRunner reused;
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < std::size(PLAYS); ++i) {
            // An odd number of frames in between moves the runs around the physics steps' cycle.
            reused.Play(Sample("level02.json"),
                        std::vector<glm::vec3>{START, Sea(0.1f * static_cast<float>(round), 0)});
            const StrokeResult again = reused.Play(Sample(PLAYS[i].level), PLAYS[i].stroke);
            EXPECT_EQ(again, fresh[i]) << PLAYS[i].name << " in round " << round;
        }
}

} // namespace
