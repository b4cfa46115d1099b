/*
 * Feeds script text to Script::Parse and checks the actions, marks, expectations and end time that
 * come back, or the error given instead. Single tests cover the accepted lines, while two tables
 * of rows cover the end time and the rejected texts, each row running as a test of its own. Parse
 * works on text alone, so only the two Script::Load tests at the end touch the disk. Each test
 * asserts whether the result is a value or an error before reading that side of it.
 */
#include "apps/desktop/Script.h"
#include "tests/support/PrintFields.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace {

using Kind = ScriptAction::Kind;

TEST(Script, ReadsEveryKindOfLine) {
    const auto parsed = Script::Parse(R"(# a comment line
at 0.5 down screen 10 20   # a trailing comment
at 0.6 move view 0.5 0.25
at 0.7 up world -1.5 3
at 1 tap view 1 0
at 2 stroke 3 0 -7 0 3 2 4
at 3 key R
at 3.5 shot after-the-stroke_2.0
expect won 3
expect lost
expect won
end 9
)");
    ASSERT_TRUE(parsed) << parsed.Error();
    const Script& s = parsed.Value();
    // Comments, expectations and the end are not actions: down, move, up, tap, stroke, key and
    // shot make seven. They are written in time order here, so the indices follow the text.
    ASSERT_EQ(s.actions.size(), 7u);
    EXPECT_EQ(s.actions[0].kind, Kind::Down);
    EXPECT_EQ(s.actions[0].position.kind, ScriptPosition::Kind::Screen);
    EXPECT_EQ(s.actions[0].position.value, glm::vec2(10, 20));
    EXPECT_EQ(s.actions[1].position.kind, ScriptPosition::Kind::View);
    EXPECT_EQ(s.actions[2].position.kind, ScriptPosition::Kind::World);
    EXPECT_EQ(s.actions[2].position.value, glm::vec2(-1.5f, 3));
    EXPECT_EQ(s.actions[3].kind, Kind::Tap);
    EXPECT_EQ(s.actions[4].kind, Kind::Stroke);
    EXPECT_EQ(s.actions[4].speed, 3.0f);
    // The first number after the word stroke is the speed; the other six pair up into (0, -7), (0,
    // 3) and (2, 4). The legs measure 10 and the root of 2 * 2 + 1 * 1, which gives the length
    // expected below.
    EXPECT_EQ(s.actions[4].stroke.size(), 3u);
    EXPECT_FLOAT_EQ(s.actions[4].StrokeLength(), 10.0f + std::sqrt(5.0f));
    EXPECT_EQ(s.actions[5].name, "R");
    EXPECT_EQ(s.actions[6].name, "after-the-stroke_2.0");
    EXPECT_EQ(s.actions[6].line, 8);
    ASSERT_EQ(s.expectations.size(), 3u);
    EXPECT_TRUE(s.expectations[0].won);
    EXPECT_EQ(s.expectations[0].stars, 3);
    EXPECT_FALSE(s.expectations[1].won);
    // A win without a number is kept as 0 stars. That cannot clash with a written demand, since
    // the parser takes only 1, 2 or 3 there.
    EXPECT_EQ(s.expectations[2].stars, 0) << "any number of stars";
    EXPECT_EQ(s.endTime, 9.0);
}

TEST(Script, ReadsMarksAndTheLevel) {
    const auto parsed = Script::Parse("level 3\nmark start world 0 -7\nmark corner view 0 1\n");
    ASSERT_TRUE(parsed) << parsed.Error();
    const Script& s = parsed.Value();
    EXPECT_EQ(s.level, 3);
    ASSERT_EQ(s.marks.size(), 2u);
    EXPECT_EQ(s.marks[0].name, "start");
    EXPECT_EQ(s.marks[0].position.kind, ScriptPosition::Kind::World);
    EXPECT_EQ(s.marks[0].position.value, glm::vec2(0, -7));
    EXPECT_EQ(s.marks[1].line, 3);
}

TEST(Script, OrdersActionsByTimeKeepingTheOrderOfEqualTimes) {
    const auto parsed = Script::Parse("at 2 key A\nat 1 key B\nat 1 key C\n");
    ASSERT_TRUE(parsed) << parsed.Error();
    const auto& a = parsed.Value().actions;
    ASSERT_EQ(a.size(), 3u);
    // B and C share the time 1 and must stay in the order written, so the sort has to be stable; A
    // is written first but comes last because its time is 2.
    EXPECT_EQ(a[0].name, "B");
    EXPECT_EQ(a[1].name, "C");
    EXPECT_EQ(a[2].name, "A");
}

struct EndCase {
    const char* label;
    const char* text;
    double end;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of EndCase.
// Without it a failing row would be shown as raw bytes.
void PrintTo(const EndCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "label", c.label, "text", c.text, "end", c.end);
}

class ScriptEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(ScriptEnd, EndsWhereAskedOrAfterTheLastAction) {
    const auto parsed = Script::Parse(GetParam().text);
    ASSERT_TRUE(parsed) << parsed.Error();
    EXPECT_DOUBLE_EQ(parsed.Value().endTime, GetParam().end) << GetParam().label;
}

// Without an end line the script runs one tail past its last action, and a stroke counts until it
// is drawn: starting at 1, 4 units at speed 2 take 2 seconds, and the tail of 1 makes 4. An end
// line replaces that sum even when it falls inside a stroke, as in the last row, where 9 units at
// speed 1 would run until 10.
INSTANTIATE_TEST_SUITE_P(Cases, ScriptEnd,
                         ::testing::Values(EndCase{"an empty script", "", Script::DEFAULT_TAIL_SECONDS},
                                           EndCase{"a second after the last line", "at 2 key R\n", 3.0},
                                           EndCase{"a second after the stroke is drawn",
                                                   "at 1 stroke 2 0 0 0 4\n", 1.0 + 2.0 + 1.0},
                                           EndCase{"an end line wins", "at 2 key R\nend 2.5\n", 2.5},
                                           EndCase{"an end may cut a stroke short",
                                                   "at 1 stroke 1 0 0 0 9\nend 2\n", 2.0}));

// The message is a fragment that the error must contain, so a row may leave out the line number or
// the end of the sentence.
struct ErrorCase {
    const char* label;
    const char* text;
    const char* message;
};

void PrintTo(const ErrorCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "label", c.label, "text", c.text, "message", c.message);
}

class ScriptError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ScriptError, NamesTheLineAndTheFault) {
    const auto parsed = Script::Parse(GetParam().text);
    ASSERT_FALSE(parsed) << GetParam().label;
    EXPECT_NE(parsed.Error().find(GetParam().message), std::string::npos) << parsed.Error();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptError,
    ::testing::Values(
        ErrorCase{"unknown instruction", "\n\nwait 3\n", "line 3: unknown instruction \"wait\""},
        ErrorCase{"time not a number", "at soon key R", "line 1: the time is not a number: \"soon\""},
        ErrorCase{"time not finite", "at inf key R", "the time is not a number"},
        ErrorCase{"negative time", "at -1 key R", "the time must lie between 0 and 3600"},
        ErrorCase{"time too late", "at 4000 key R", "the time must lie between"},
        ErrorCase{"nothing happens", "at 1", "\"at\" needs a time and what happens"},
        ErrorCase{"unknown action", "at 1 jump", "unknown action \"jump\""},
        ErrorCase{"position missing", "at 1 down", "a position is"},
        ErrorCase{"position kind", "at 1 down pixel 1 2", "unknown kind of position \"pixel\""},
        ErrorCase{"position too long", "at 1 down world 1 2 3", "a position is"},
        ErrorCase{"coordinate", "at 1 down world x 2", "the first coordinate is not a number"},
        ErrorCase{"view outside the screen", "at 1 tap view 1.5 0", "shares of the screen"},
        ErrorCase{"stroke with one point", "at 1 stroke 3 0 0", "at least two world points"},
        ErrorCase{"stroke with half a point", "at 1 stroke 3 0 0 1 1 2", "at least two world points"},
        ErrorCase{"stroke standing still", "at 1 stroke 0 0 0 1 1", "speed must be above 0"},
        ErrorCase{"speed below a float's range", "at 1 stroke 1e-46 0 0 1 0", "speed must be above 0"},
        ErrorCase{"point beyond a float's range", "at 1 stroke 3 1e39 0 0 0", "a point's x is not a number"},
        ErrorCase{"stroke too long to end", "at 1 stroke 3 3e38 0 -3e38 0", "would go on past 3600 seconds"},
        ErrorCase{"stroke too slow to end", "at 1 stroke 0.001 0 0 0 10", "would go on past 3600 seconds"},
        ErrorCase{"screen position beyond a float", "at 1 down screen 1e39 0", "is not a number"},
        ErrorCase{"key without a name", "at 1 key", "\"key\" needs one name"},
        ErrorCase{"screenshot into a folder", "at 1 shot ../up", "a screenshot name is"},
        ErrorCase{"hidden screenshot", "at 1 shot .hidden", "a screenshot name is"},
        ErrorCase{"stars out of range", "expect won 4", "1, 2 or 3 stars"},
        ErrorCase{"fractional stars", "expect won 2.5", "1, 2 or 3 stars"},
        ErrorCase{"unknown expectation", "expect draw", "expect \"won\""},
        ErrorCase{"two ends", "end 2\nend 3", "line 2: the script already has an end"},
        ErrorCase{"end without a time", "end", "\"end\" needs one time"},
        ErrorCase{"action after the end", "end 2\nat 3 key R", "line 2: comes after the script's end"},
        ErrorCase{"mark without a name", "mark", "a mark is"},
        ErrorCase{"mark named like a path", "mark a/b world 0 0", "a mark is"},
        ErrorCase{"mark without a place", "mark start", "a position is"},
        ErrorCase{"level zero", "level 0", "\"level\" needs a level number from 1"},
        ErrorCase{"fractional level", "level 1.5", "\"level\" needs a level number"},
        ErrorCase{"two levels", "level 1\nlevel 2", "line 2: the script already names its level"}));

// Opening a FIFO for reading normally blocks until something opens it for writing. If Load did
// that, this test would hang rather than fail.
TEST(Script, AFifoIsRefusedWithoutWaitingForAWriter) {
    const TestSupport::TemporaryFolder folder("script");
    const std::filesystem::path fifo = folder / "script.txt";
    // The owner may read and write the FIFO, so a refusal comes from its kind and not from its
    // permissions.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto loaded = Script::Load(fifo);
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.Error().find("not a file"), std::string::npos) << loaded.Error();
}

TEST(Script, LoadingAMissingFileOrAFolderSaysWhichAndFails) {
    // The second path is a folder that exists. POSIX lets a folder be opened for reading and fails
    // only at the read, so a check of the opening alone would miss it.
    for (const char* path : {"/no/such/folder/script.txt", TIDEWATCH_TEST_DIR}) {
        const auto loaded = Script::Load(path);
        ASSERT_FALSE(loaded) << path;
        EXPECT_NE(loaded.Error().find(path), std::string::npos) << loaded.Error();
    }
}

} // namespace
