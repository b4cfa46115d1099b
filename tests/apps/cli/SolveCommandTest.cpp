/*
 * Calls the solve and stats commands as plain functions, with string streams in place of the
 * console, and checks the status, the printed text and the files left behind. Each test works in a
 * temporary folder of its own, holding copies of shipped levels or small hand-written files. The
 * expected statuses follow one pattern: 0 when three-star strokes are found, 1 when a readable
 * level has none, 2 when the arguments or files cannot be used.
 */
#include "apps/cli/SolveCommand.h"
#include "apps/cli/CliContext.h"
#include "apps/cli/StatsCommand.h"
#include "apps/cli/StrokeRunner.h"
#include "content/ContentDirectory.h"
#include "engine/storage/AtomicFile.h"
#include "game/levels/LevelFile.h"
#include "game/levels/LevelStrokeFile.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Velora::Tidewatch::Content::ContentDirectory;

const fs::path SHIPPED = ContentDirectory::SourceFolder() / "levels";

// One swimmer 15 units from the start with a 1 s countdown: no boat gets there in time.
constexpr const char* OUT_OF_REACH = R"({"startPoint": [0, 0, -7], "maxWaitingDuration": 5,
  "charactersList": [{"itemSave": {"position": [0, 0, 8]}, "waitingPercentage": 0.2}]})";

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

// Runs one command on fresh streams and copies out what it wrote. The arguments are views that own
// no text, so the strings behind them must live until the call returns. A temporary string made
// inside the argument list does, since it lasts to the end of the full expression.
CommandRun Command(int (*run)(CliContext&), const std::vector<std::string_view>& args) {
    std::ostringstream out, err;
    CliContext context{args, out, err, {}};
    const int status = run(context);
    return {status, out.str(), err.str()};
}

CommandRun Solve(const std::vector<std::string_view>& args) {
    return Command(&RunSolve, args);
}

CommandRun Stats(const std::vector<std::string_view>& args) {
    return Command(&RunStats, args);
}

// When the write fails, the assertion leaves only this helper: the test is marked as failed but
// goes on with its next line. A fatal assertion also needs a function that returns void.
void WriteOrFail(const fs::path& path, const std::string& text) {
    ASSERT_TRUE(Engine::AtomicFile::WriteFile(path, text).Ok());
}

TEST(SolveCommand, WritesAStrokeThatThePlayGivesThreeStarsFor) {
    TestSupport::TemporaryFolder folder("solve");
    const std::string stroke = (folder / "proof.json").string();
    // The level goes by its bare name, without a folder, and --out keeps the stroke in the
    // temporary folder instead of a solutions folder beside the level.
    const CommandRun run = Solve({"level03.json", "--out", stroke, "--time-limit", "20"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("level03.json: three-star stroke found"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("3/3 swimmers saved, 3/3 coins"), std::string::npos) << run.out;

    const auto written = Velora::Tidewatch::LevelStrokeFile::Read(stroke);
    ASSERT_TRUE(written.Ok()) << written.Error();
    EXPECT_EQ(written.Value().level, "level03.json");
    const auto level = Velora::Tidewatch::LevelFile::Read(SHIPPED / "level03.json");
    ASSERT_TRUE(level.Ok());
    // A separate runner plays the points as read back from the file, so the three stars do not
    // rest on what the command reports about itself.
    StrokeRunner runner;
    EXPECT_TRUE(runner.Play(level.Value(), written.Value().points).ThreeStars());
}

TEST(SolveCommand, WritesIntoTheSolutionsFolderBesideTheLevelByDefaultAndReportsJson) {
    TestSupport::TemporaryFolder folder("solve");
    // The copy moves the default output, which lands beside the level, into the temporary folder.
    // Its new name also shows that the stroke file and the report follow the name of the file
    // given.
    fs::copy_file(SHIPPED / "level01.json", folder / "first.json");
    const CommandRun run = Solve({(folder / "first.json").string(), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_regular_file(folder.Path() / "solutions" / "first.json"));
    // The whole output is parsed, so with --json a stray line of plain text beside the report
    // would throw here and fail the test.
    const nlohmann::json report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["found"], true);
    EXPECT_EQ(report["stars"], 3);
    EXPECT_EQ(report["level"], "first.json");
    EXPECT_GT(report["length"].get<float>(), 10.0f);
    EXPECT_GE(report["gameRuns"].get<int>(), 1);
}

TEST(SolveCommand, ALevelThatCannotBeWonGivesStatusOneAndWritesNothing) {
    TestSupport::TemporaryFolder folder("solve");
    // The countdown is a share of the longest wait: 0.2 of 5 s gives the swimmer 1 s.
    WriteOrFail(folder / "impossible.json", OUT_OF_REACH);
    const CommandRun run = Solve({(folder / "impossible.json").string()});
    // Status 1, not 2: the level was read and searched, and only the answer is negative.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("impossible.json: no three-star stroke found"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(folder.Path() / "solutions"));
}

// One refused command line. The arguments are owned strings because the test swaps a placeholder
// among them for a path known only while it runs.
struct BadInput {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

// GoogleTest finds this by the argument's type and prints the case by name instead of dumping its
// bytes.
void PrintTo(const BadInput& c, std::ostream* out) {
    *out << c.name;
}

class SolveBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(SolveBadInput, GivesStatusTwoWithAMessage) {
    TestSupport::TemporaryFolder folder("solve");
    WriteOrFail(folder / "broken.json", "{\"startPoint\": [0, 0,");
    std::vector<std::string> args;
    // BROKEN stands for the file just written, whose folder does not exist yet when the cases are
    // listed. Other arguments pass unchanged.
    for (const std::string& arg : GetParam().args)
        args.push_back(arg == "BROKEN" ? (folder / "broken.json").string() : arg);
    // The views are made only once args is complete: adding a string can move the earlier ones,
    // which would leave views of them dangling.
    const std::vector<std::string_view> views(args.begin(), args.end());
    const CommandRun run = Solve(views);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// Each name becomes part of a test name, so it must be unique and hold only letters, digits and
// underscores. Each message is matched as a part of the error text, not as the whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveBadInput,
    ::testing::Values(BadInput{"NoLevel", {}, "missing argument"},
                      BadInput{"UnknownLevel", {"level99.json"}, "no level file"},
                      BadInput{"MalformedLevel", {"BROKEN"}, "truncated JSON"},
                      BadInput{
                          "TimeLimitNotANumber", {"level01.json", "--time-limit", "soon"}, "--time-limit"},
                      BadInput{"TimeLimitZero", {"level01.json", "--time-limit", "0"}, "--time-limit"},
                      BadInput{"TimeLimitMissing", {"level01.json", "--time-limit"}, "needs a value"},
                      BadInput{"UnknownOption", {"level01.json", "--fast"}, "unknown option --fast"}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

// A levels folder with the first two shipped levels, and optionally one that cannot be won.
void LevelsFolder(const TestSupport::TemporaryFolder& folder, bool withImpossible) {
    fs::copy_file(SHIPPED / "level01.json", folder / "level01.json");
    fs::copy_file(SHIPPED / "level02.json", folder / "level02.json");
    // Holds the inside of the JSON array without its brackets, so that a third name can be
    // appended before the list is wrapped and written.
    std::string list = R"("level01.json", "level02.json")";
    if (withImpossible) {
        WriteOrFail(folder / "level03.json", OUT_OF_REACH);
        list += R"(, "level03.json")";
    }
    WriteOrFail(folder / "levels.json", "{\"levelsList\": [" + list + "]}");
}

TEST(StatsCommand, PrintsARowPerLevelInPlayOrderAndDrawsTheCurve) {
    TestSupport::TemporaryFolder folder("stats");
    LevelsFolder(folder, false);
    const std::string svg = (folder / "curve.svg").string();
    const CommandRun run = Stats({folder.Text(), "--svg", svg});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("difficulty"), std::string::npos);
    EXPECT_LT(run.out.find("level01.json"), run.out.find("level02.json")) << run.out;

    const auto chart = Engine::AtomicFile::ReadFile(svg);
    ASSERT_TRUE(chart.Ok());
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the chart begins with this tag.
    EXPECT_EQ(chart.Value().rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_NE(chart.Value().find("</svg>"), std::string::npos);
    EXPECT_NE(chart.Value().find("<polyline"), std::string::npos);
    EXPECT_NE(chart.Value().find("<title>level 2: "), std::string::npos);
}

TEST(StatsCommand, JsonRowsCarryEveryColumnAndTheScoreRisesWithTheLevel) {
    TestSupport::TemporaryFolder folder("stats");
    LevelsFolder(folder, false);
    const CommandRun run = Stats({folder.Text(), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json rows = nlohmann::json::parse(run.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]["level"], "level02.json");
    EXPECT_EQ(rows[1]["swimmers"], 2);
    EXPECT_EQ(rows[1]["coins"], 2);
    EXPECT_EQ(rows[1]["rocks"], 2);
    EXPECT_EQ(rows[1]["obstacles"], 0);
    // Only the presence of these columns is checked, since values such as the solver's time differ
    // from run to run.
    for (const char* column : {"length", "tightestMargin", "detours", "solverSeconds", "difficulty"})
        EXPECT_TRUE(rows[0].contains(column)) << column;
    EXPECT_GT(rows[1]["difficulty"].get<float>(), rows[0]["difficulty"].get<float>());
}

TEST(StatsCommand, ALevelWithoutAThreeStarStrokeFailsTheCheckAndIsMarkedOnTheChart) {
    TestSupport::TemporaryFolder folder("stats");
    LevelsFolder(folder, true);
    const std::string svg = (folder / "curve.svg").string();
    const CommandRun run = Stats({folder.Text(), "--svg", svg});
    // One level without a stroke decides the status, yet the table and the chart are still written
    // and name that level.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("no three-star stroke found"), std::string::npos) << run.out;
    const auto chart = Engine::AtomicFile::ReadFile(svg);
    ASSERT_TRUE(chart.Ok());
    EXPECT_NE(chart.Value().find("level 3: no three-star stroke found"), std::string::npos);
}

TEST(StatsCommand, AnUnreadableFolderOrABrokenLevelGivesStatusTwo) {
    TestSupport::TemporaryFolder folder("stats");
    const CommandRun missing = Stats({(folder / "nowhere").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot read the levels"), std::string::npos) << missing.err;

    // The list itself is valid, so reading gets past it and fails at the level file it names,
    // which is never written.
    WriteOrFail(folder / "levels.json", R"({"levelsList": ["gone.json"]})");
    const CommandRun broken = Stats({folder.Text()});
    EXPECT_EQ(broken.status, 2);
    EXPECT_NE(broken.err.find("gone.json"), std::string::npos) << broken.err;

    const CommandRun option = Stats({folder.Text(), "--svg"});
    EXPECT_EQ(option.status, 2);
}

} // namespace
