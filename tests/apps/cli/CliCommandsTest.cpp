/*
 * Runs the command-line tool inside the test process, with string streams in place of the console,
 * and checks the exit status, the output and the error text of its commands. Tests that need
 * broken content work on a temporary copy of the levels folder, or write single files to a
 * temporary folder; the others read the levels in the source tree. Many expectations are tied to
 * those levels, down to star counts, pixel positions and table spacing, so a change of content can
 * fail tests here although the tool is unchanged.
 */
#include "apps/cli/Cli.h"
#include "apps/cli/ExitStatus.h"
#include "content/ContentDirectory.h"
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stb/stb_image.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The parent of this folder is what --content-dir takes, since that option wants the folder that
// holds levels.
const fs::path LEVELS = Velora::Tidewatch::Content::ContentDirectory::SourceFolder() / "levels";

// What one run leaves behind: its exit status and all the text written to each of the two streams.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

CliRun Cli(const std::vector<std::string>& args) {
    // The views borrow the characters of args, which the caller keeps alive until RunCli has
    // returned.
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCli(views, out, err);
    return {status, out.str(), err.str()};
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The table row whose first cell is first, its cells joined by single spaces.
std::string Row(const std::string& table, const std::string& first) {
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream cells(line);
        std::string cell;
        std::string row;
        // Reading with >> swallows any run of spaces, so a padded "levels.json   database   ok"
        // comes out as "levels.json database ok" and the tests need not know the column widths.
        while (cells >> cell)
            row += (row.empty() ? "" : " ") + cell;
        // True only when the row starts with first and a space, so "level01.json" does not find
        // the row of "solutions/level01.json". No match at all gives an empty string, which fails
        // the caller's comparison.
        if (row.rfind(first + " ", 0) == 0)
            return row;
    }
    return "";
}

// Creates missing parent folders and replaces a file that is already there. Binary mode writes the
// line ends as given.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A copy of the shipped content to break on purpose.
class CopiedContent : public ::testing::Test {
protected:
    CopiedContent() { fs::copy(LEVELS, levels, fs::copy_options::recursive); }
    // The commands that play make the game read the folder asked for; the next test reads the shipped one.
    void TearDown() override {
        EXPECT_TRUE(Velora::Tidewatch::Content::ContentDirectory::Open(LEVELS.parent_path()).Ok());
    }

    // Must stay declared before levels, which is built from its path: members are constructed in
    // the order of declaration. The constructor's copy runs after both.
    TestSupport::TemporaryFolder content{"cli-content"};
    const fs::path levels = content.Path() / "levels";
};

// Each case breaks one rule of the command line. The complaint belongs on err, and out must stay
// empty.
TEST(CliArguments, BadCommandLinesAreExitStatusTwoWithTheProblemNamed) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The messages are fragments, looked up anywhere in the error text. The stroke files named
    // here are not created by the test, so the argument itself has to be refused before a missing
    // file is.
    const Case cases[] = {
        {{}, "no command given"},
        {{"fly"}, "unknown command \"fly\""},
        {{"--content-dir"}, "--content-dir needs a folder"},
        {{"validate", "--verbose"}, "unknown option --verbose"},
        {{"validate", "a", "b"}, "unexpected argument \"b\""},
        {{"play", "1"}, "--stroke FILE is required"},
        {{"play", "1", "--stroke"}, "--stroke needs a value"},
        {{"play", "--stroke", "s.json"}, "missing argument"},
        {{"play", "1", "--stroke", "a", "--stroke", "b"}, "--stroke is given twice"},
        {{"play", "1", "--stroke", "a", "--expect-stars", "4"}, "--expect-stars takes 1, 2 or 3"},
        {{"render", "1"}, "--png FILE is required"},
        {{"levels", "extra"}, "unexpected argument"},
        {{"demo", "now"}, "takes no arguments"},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.status, ExitStatus::BAD_INPUT) << c.message;
        EXPECT_TRUE(Has(run.err, c.message)) << c.message << "\n  gave: " << run.err;
        EXPECT_EQ(run.out, "") << c.message;
    }
}

TEST(CliArguments, HelpListsTheCommandsButNotTheHiddenExample) {
    const CliRun run = Cli({"--help"});
    EXPECT_EQ(run.status, ExitStatus::OK);
    for (const char* command :
         {"validate [LEVELS_DIR]", "play LEVEL --stroke FILE", "render LEVEL --png FILE", "levels"})
        EXPECT_TRUE(Has(run.out, command)) << command;
    // The demo command is left out of the help on purpose, yet it must still run.
    EXPECT_FALSE(Has(run.out, "demo"));
    EXPECT_EQ(Cli({"demo"}).status, ExitStatus::OK);
}

TEST(Validate, TheShippedLevelsPass) {
    const CliRun text = Cli({"validate"});
    EXPECT_EQ(text.status, ExitStatus::OK) << text.out << text.err;
    EXPECT_EQ(Row(text.out, "levels.json"), "levels.json database ok");
    EXPECT_EQ(Row(text.out, "level01.json"), "level01.json level ok");
    EXPECT_EQ(Row(text.out, "solutions/level01.json"), "solutions/level01.json proof ok");
    // The leading space matters: without it "10 errors" would pass as "0 errors".
    EXPECT_TRUE(Has(text.out, " 0 errors, 0 warnings"));

    // The same check with the folder given explicitly and the report as JSON.
    const CliRun json = Cli({"validate", LEVELS.string(), "--json"});
    EXPECT_EQ(json.status, ExitStatus::OK);
    const nlohmann::json report = nlohmann::json::parse(json.out);
    EXPECT_EQ(report["errors"], 0);
    EXPECT_TRUE(report["problems"].empty());
    // A lower bound, so that added levels do not fail the test, while the database must remain the
    // first file reported.
    EXPECT_GE(report["files"].size(), 11u);
    EXPECT_EQ(report["files"][0]["file"], "levels.json");
    EXPECT_EQ(report["files"][0]["kind"], "database");
}

// Plants several different problems in one copy and expects a single run to report them all,
// rather than stop at the first.
TEST_F(CopiedContent, ValidateNamesTheFileAndFieldOfEveryProblemAndFails) {
    // Valid but for the radius of -1. The report has to name the field exactly as it is spelled
    // here.
    Write(
        levels / "level03.json",
        R"({"startPoint": [0, 0, -7], "charactersList": [{"itemSave": {"position": [0, 0, 0]}, "waitingPercentage": 1}],
              "movingObstaclesList": [{"type": "Circle", "circlarMovementRadius": -1}]})");
    // Ends inside an open array. The second line is 21 characters long, two spaces, the quoted
    // name of 16, a colon, a space and the bracket, so the parser runs out at column 22.
    Write(levels / "level04.json", "{\"startPoint\": [0, 0, -7],\n  \"charactersList\": [");
    // A sound level that the database does not list, which is worth a warning and not an error.
    Write(
        levels / "level99.json",
        R"({"startPoint": [0, 0, -7], "charactersList": [{"itemSave": {"position": [0, 0, 0]}, "waitingPercentage": 1}]})");
    // A point with three numbers where a pair is expected.
    Write(levels / "solutions" / "level02.json", R"({"points": [[0, -7, 1]]})");
    // Index 5 names a level with no file, index 6 repeats index 0, and Boulder is no known
    // template. The items leave out StartPoint, Character and MovingObstacle, each of which must
    // be reported on its own.
    Write(levels / "levels.json",
          R"({"levelsList": ["level01.json", "level02.json", "level03.json", "level04.json",
              "level05.json", "level06.json", "level01.json"],
              "items": [{"item": "Coin", "template": "Coin"}, {"item": "Rock", "template": "Boulder"}]})");

    const CliRun run = Cli({"validate", levels.string(), "--json"});
    EXPECT_EQ(run.status, ExitStatus::CHECK_FAILED) << run.err;
    const nlohmann::json report = nlohmann::json::parse(run.out);
    struct Expected {
        const char* severity;
        const char* file;
        const char* field;
        const char* message;
    };
    const Expected expected[] = {
        {"error", "levels.json", "levelsList[5]", "no level file named 'level06.json'"},
        {"warning", "levels.json", "levelsList[6]",
         "'level01.json' is listed again (first as levelsList[0])"},
        {"error", "levels.json", "items[1].template", "no template named 'Boulder'"},
        {"error", "levels.json", "items", "no entry for StartPoint"},
        {"error", "levels.json", "items", "no entry for Character"},
        {"error", "levels.json", "items", "no entry for MovingObstacle"},
        {"error", "level03.json", "movingObstaclesList[0].circlarMovementRadius", "must be above 0"},
        {"error", "level04.json", "line 2, column 22", "truncated JSON"},
        {"warning", "level99.json", "(document)", "does not list it"},
        {"error", "solutions/level02.json", "points[0]", "must be an array of two numbers [x, z]"},
    };
    // The order of the problems is left open: each expected one is searched for in the whole list.
    // Severity, file and field must match exactly, the message only in part.
    for (const Expected& e : expected) {
        bool found = false;
        for (const auto& p : report["problems"])
            found = found || (p["severity"] == e.severity && p["file"] == e.file && p["field"] == e.field &&
                              Has(p["message"].get<std::string>(), e.message));
        EXPECT_TRUE(found) << e.file << ": " << e.field << ": " << e.message << "\n"
                           << report["problems"].dump(1);
    }
    // The table holds five errors in levels.json and one each in level03, level04 and the level02
    // solution, which makes 8, and two warnings. Exact totals also catch a problem reported twice
    // or one that merely follows from another.
    EXPECT_EQ(report["errors"], 8) << report["problems"].dump(1);
    EXPECT_EQ(report["warnings"], 2);

    // The text report of the same folder must agree with the JSON one, per file and in total.
    const CliRun text = Cli({"validate", levels.string()});
    EXPECT_EQ(text.status, ExitStatus::CHECK_FAILED);
    EXPECT_TRUE(
        Has(text.out, "error: level03.json: movingObstaclesList[0].circlarMovementRadius: must be above 0"))
        << text.out;
    EXPECT_EQ(Row(text.out, "level03.json"), "level03.json level 1 error");
    EXPECT_EQ(Row(text.out, "levels.json"), "levels.json database 5 errors, 1 warning");
    EXPECT_TRUE(Has(text.out, ": 8 errors, 2 warnings"));
}

// The folder itself can be read, so this is a failed check and not bad input, unlike a folder that
// is missing altogether.
TEST_F(CopiedContent, ValidateReportsAMissingDatabaseAsAFailedCheck) {
    fs::remove(levels / "levels.json");
    const CliRun run = Cli({"validate", levels.string()});
    EXPECT_EQ(run.status, ExitStatus::CHECK_FAILED);
    EXPECT_TRUE(Has(run.out, "error: levels.json: (document): cannot open the file")) << run.out;
}

TEST_F(CopiedContent, PlayRunsTheGameOnTheContentFolderAskedFor) {
    // The copy's database spawns a rock for each coin: on level 1's line of coins the boat runs aground.
    std::ifstream in(levels / "levels.json");
    // The parentheses round the first iterator keep the line from being parsed as a function
    // declaration.
    std::string database((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Left without its closing brace, so that whatever else the entry holds survives the
    // replacement.
    const std::string coin = R"({"item": "Coin", "template": "Coin")";
    // Stops here if the database is worded differently; replacing at npos would throw.
    ASSERT_NE(database.find(coin), std::string::npos);
    database.replace(database.find(coin), coin.size(), R"({"item": "Coin", "template": "Rock")");
    Write(levels / "levels.json", database);
    // Taken from the shipped folder, so both runs below play the same stroke and differ only in
    // their content.
    const std::string proof = (LEVELS / "solutions" / "level01.json").string();

    const CliRun copied = Cli({"--content-dir", content.Text(), "play", "1", "--stroke", proof, "--json"});
    // A lost level is still a successful run, since no number of stars was asked for.
    ASSERT_EQ(copied.status, ExitStatus::OK) << copied.err;
    EXPECT_EQ(nlohmann::json::parse(copied.out)["outcome"], "lost");
    EXPECT_EQ(nlohmann::json::parse(copied.out)["coins"], 0);
    // Run second in the same process, this also shows that the content read for the copy does not
    // linger.
    const CliRun shipped =
        Cli({"--content-dir", LEVELS.parent_path().string(), "play", "1", "--stroke", proof, "--json"});
    EXPECT_EQ(nlohmann::json::parse(shipped.out)["outcome"], "won");
}

TEST(Validate, AFolderThatCannotBeReadIsBadInput) {
    const TestSupport::TemporaryFolder folder("cli");
    Write(folder / "file.json", "{}");
    // Two ways to fail: a path that does not exist, and a file where a folder is needed.
    for (const fs::path& path : {folder / "missing", folder / "file.json"}) {
        const CliRun run = Cli({"validate", path.string()});
        EXPECT_EQ(run.status, ExitStatus::BAD_INPUT) << path;
        EXPECT_TRUE(Has(run.err, "cannot read the levels folder \"" + path.string() + "\"")) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // A bad content folder is caught by a different check with its own message, which looks for
    // the database inside it.
    const CliRun content = Cli({"--content-dir", (folder / "missing").string(), "validate"});
    EXPECT_EQ(content.status, ExitStatus::BAD_INPUT);
    EXPECT_TRUE(Has(content.err, "has no levels/levels.json")) << content.err;
}

TEST(Play, ReportsTheOutcomeOfAStrokeFileOnALevelFoundByNumberNameOrPath) {
    const std::string proof = (LEVELS / "solutions" / "level03.json").string();
    // The same level by its number in the play order, by file name and by full path; all three
    // must give the same report.
    for (const std::string& level :
         {std::string("3"), std::string("level03.json"), (LEVELS / "level03.json").string()}) {
        const CliRun run = Cli({"play", level, "--stroke", proof, "--expect-stars", "3"});
        EXPECT_EQ(run.status, ExitStatus::OK) << level << run.err;
        // The labels are matched with their padding, so a change to the column layout fails here.
        EXPECT_TRUE(Has(run.out, "level     3  level03.json")) << run.out;
        EXPECT_TRUE(Has(run.out, "outcome   won, 3 stars"));
        EXPECT_TRUE(Has(run.out, "swimmers  3 of 3 saved, 0 drowned"));
        EXPECT_TRUE(Has(run.out, "coins     3 of 3 picked"));
        EXPECT_TRUE(Has(run.out, " s after the finger lifted"));
    }
    const CliRun json = Cli({"play", "3", "--stroke", proof, "--json"});
    ASSERT_EQ(json.status, ExitStatus::OK);
    const nlohmann::json result = nlohmann::json::parse(json.out);
    EXPECT_EQ(result["outcome"], "won");
    EXPECT_EQ(result["stars"], 3);
    EXPECT_EQ(result["swimmersSaved"], 3);
    EXPECT_EQ(result["coinsPicked"], 3);
    EXPECT_EQ(result["number"], 3);
    EXPECT_GT(result["endSeconds"].get<double>(), 0.0);
    // One entry for each swimmer saved.
    EXPECT_EQ(result["savedWithSecondsLeft"].size(), 3u);
}

TEST(Play, FewerStarsThanExpectedIsAFailedCheck) {
    const TestSupport::TemporaryFolder folder("cli");
    // Only the first of level 1's two swimmers: the second drowns, one star.
    Write(folder / "short.json", R"({"points": [[0, -7], [0, -1]]})");
    // The level is won, but with one star where two are expected: the outcome still goes to out,
    // and only the complaint goes to err.
    const CliRun run =
        Cli({"play", "1", "--stroke", (folder / "short.json").string(), "--expect-stars", "2"});
    EXPECT_EQ(run.status, ExitStatus::CHECK_FAILED);
    // The line end closes the match, so "1 stars" would not pass.
    EXPECT_TRUE(Has(run.out, "outcome   won, 1 star\n"));
    EXPECT_TRUE(Has(run.err, "expected 2 stars, got 1"));
    // A stroke away from the start marker sails nothing.
    Write(folder / "off.json", R"({"points": [[3, -7], [3, 3]]})");
    // An undecided run has no stars at all, so even the lowest expectation of 1 fails, and the
    // message says none instead of a number.
    const CliRun off = Cli({"play", "1", "--stroke", (folder / "off.json").string(), "--expect-stars", "1"});
    EXPECT_EQ(off.status, ExitStatus::CHECK_FAILED);
    EXPECT_TRUE(Has(off.out, "outcome   undecided"));
    EXPECT_TRUE(Has(off.err, "got none"));
}

TEST(Play, UnknownLevelsAndMalformedStrokeFilesAreBadInput) {
    const TestSupport::TemporaryFolder folder("cli");
    const std::string proof = (LEVELS / "solutions" / "level01.json").string();
    Write(folder / "bad.json", R"({"points": [[0, -7], ["far", 3]]})");
    struct Case {
        std::vector<std::string> args;
        // A string and not a literal, because several messages contain the temporary folder's
        // path, known only at run time.
        std::string message;
    };
    // Levels count from 1 and five are listed, so 0 and 6 are the nearest numbers on either side.
    // In the bad file the second point starts with a word, hence points[1][0].
    const Case cases[] = {
        {{"play", "0", "--stroke", proof}, "there is no level 0: the database lists 5 levels"},
        {{"play", "6", "--stroke", proof}, "there is no level 6"},
        {{"play", "level77.json", "--stroke", proof},
         "no level file \"" + (LEVELS / "level77.json").string() + "\""},
        {{"play", "1", "--stroke", (folder / "bad.json").string()},
         "[Levels]: " + (folder / "bad.json").string() + ": points[1][0]: must be a number"},
        {{"play", "1", "--stroke", (folder / "none.json").string()},
         "[Levels]: " + (folder / "none.json").string() + ": (document): cannot open the file"},
        {{"--content-dir", (folder / "missing").string(), "play", "1", "--stroke", proof},
         "the content folder \"" + (folder / "missing").string() + "\" has no levels/levels.json"},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.status, ExitStatus::BAD_INPUT) << c.message;
        // The command's name must come directly before the message, so nothing may be put between
        // them.
        EXPECT_TRUE(Has(run.err, "tidewatch-cli play: " + c.message)) << c.message << "\n  gave: " << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(Render, DrawsTheLevelAndTheStrokeToAPng) {
    const TestSupport::TemporaryFolder folder("cli");
    const fs::path png = folder / "level05.png";
    const CliRun run = Cli(
        {"render", "5", "--png", png.string(), "--stroke", (LEVELS / "solutions" / "level05.json").string()});
    ASSERT_EQ(run.status, ExitStatus::OK) << run.err;
    EXPECT_TRUE(Has(run.out, "wrote " + png.string() + " (640 x 960 px"));
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument asks for four channels whatever the file holds, and the offsets below
    // count on four bytes a pixel. The variable channels receives the file's own number.
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    // Has to stop the test, as the checks below read through the pointer.
    ASSERT_NE(pixels, nullptr);
    // At 40 px a unit the picture covers 16 by 24 units.
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 960);
    // Whether the pixel has the colour, give or take the stroke's slight transparency.
    auto is = [&](int x, int y, std::vector<int> colour) {
        const unsigned char* p =
            pixels + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        // Compares red, green and blue and leaves alpha out; a difference of 3 still passes, 4
        // does not.
        for (size_t i = 0; i < 3; ++i)
            if (std::abs(p[i] - colour[i]) > 3)
                return false;
        return true;
    };
    // 40 px a unit, x from -8 and z from 12 at the top left: the start (0, -7), the first swimmer (2, -3),
    // a rock (-1.5, -2) and the open sea (4, 8).
    EXPECT_TRUE(is(320, 760, {255, 255, 255})) << "the stroke's first point on the start";
    // The swimmer's centre is (2 + 8) * 40 = 400 px across and (12 + 3) * 40 = 600 px down; the
    // sample is taken 8 px to its right.
    EXPECT_TRUE(is(400 + 8, 600, {255, 150, 60})) << "a swimmer";
    EXPECT_TRUE(is(260, 640, {120, 116, 110})) << "a rock";
    EXPECT_TRUE(is(500, 170, {38, 112, 170})) << "the sea";
    EXPECT_TRUE(is(20, 20, {22, 70, 112})) << "the sea beyond the play area";
    // Reached even when a colour is wrong, because the checks after the load are EXPECTs that let
    // the test go on.
    stbi_image_free(pixels);
}

TEST(Render, UnknownLevelsMalformedStrokesAndUnwritableFilesAreBadInput) {
    const TestSupport::TemporaryFolder folder("cli");
    // Both arrays are closed but the object is not, so the text ends too early.
    Write(folder / "bad.json", "{\"points\": [[0, -7]]");
    const std::string png = (folder / "out.png").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // In the last case the folders do not exist, and render is expected to refuse rather than
    // create them.
    const Case cases[] = {
        {{"render", "9", "--png", png}, "there is no level 9"},
        {{"render", "1", "--png", png, "--stroke", (folder / "bad.json").string()}, "truncated JSON"},
        {{"render", "1", "--png", (folder / "no" / "such" / "out.png").string()},
         "cannot write the PNG file"},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.status, ExitStatus::BAD_INPUT) << c.message;
        EXPECT_TRUE(Has(run.err, "tidewatch-cli render: ")) << run.err;
        EXPECT_TRUE(Has(run.err, c.message)) << c.message << "\n  gave: " << run.err;
    }
    // Two of the cases name this file, and neither may leave a picture behind.
    EXPECT_FALSE(fs::exists(png));
}

TEST(Levels, ListsThePlayOrderWithWhatEachLevelHolds) {
    const CliRun run = Cli({"levels"});
    EXPECT_EQ(run.status, ExitStatus::OK);
    // The row is matched with its padding, so both the figures and the column widths are fixed
    // here.
    EXPECT_TRUE(Has(run.out, "5  level05.json  3         3      2      2          6.0")) << run.out;
    const nlohmann::json rows = nlohmann::json::parse(Cli({"levels", "--json"}).out);
    ASSERT_EQ(rows.size(), 5u);
    // Rows follow the play order and count from 0, so index 3 is the fourth level.
    EXPECT_EQ(rows[3]["file"], "level04.json");
    EXPECT_EQ(rows[3]["rocks"], 2);
}

} // namespace
