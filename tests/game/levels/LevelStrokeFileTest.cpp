/*
 * Exercises the JSON form of a stroke, a list of points on the sea with an optional level name.
 * Parse works on text and takes a name to put in its messages, while Read and Write work on paths.
 * The tests follow a stroke through parsing, writing and reading back, then pin the error text for
 * bad fields, too many points and unusable paths. Failures come back in the Result, so each test
 * asserts Ok before it touches Value or Error.
 */
#include "game/levels/LevelStrokeFile.h"
#include "tests/support/TemporaryFolder.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace Velora::Tidewatch {
namespace {

TEST(LevelStrokeFile, ReadsPointsOntoTheSeaAndWritesThemBackIdentical) {
    // Each JSON pair is [x, z] and y is filled with 0, so [2.5, -2] becomes (2.5, 0, -2).
    const Engine::Result<LevelStroke> read = LevelStrokeFile::Parse(
        R"({"level": "level07.json", "points": [[0, -7], [2.5, -2], [-0.1, 4.25]]})", "s.json");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().level, "level07.json");
    ASSERT_EQ(read.Value().points.size(), 3u);
    EXPECT_EQ(read.Value().points[1], glm::vec3(2.5f, 0.0f, -2.0f));
    EXPECT_EQ(read.Value().points[2], glm::vec3(-0.1f, 0.0f, 4.25f));
    // Length adds up the straight segments: the first spans 2.5 by 5 and the second 2.6 by 6.25.
    EXPECT_FLOAT_EQ(read.Value().Length(),
                    std::sqrt(2.5f * 2.5f + 5.0f * 5.0f) + std::sqrt(2.6f * 2.6f + 6.25f * 6.25f));

    const TestSupport::TemporaryFolder folder("strokes");
    const std::filesystem::path path = folder.Path() / "level07.json";
    const Engine::Result<void> written = LevelStrokeFile::Write(read.Value(), path);
    ASSERT_TRUE(written.Ok()) << written.Error();
    const Engine::Result<LevelStroke> back = LevelStrokeFile::Read(path);
    ASSERT_TRUE(back.Ok()) << back.Error();
    // The comparison is exact, so a coordinate such as -0.1 must be written with enough digits to
    // give the same float again.
    EXPECT_EQ(back.Value(), read.Value());
    // The target must be the only file in the folder, so a helper file left behind by Write would
    // fail here.
    EXPECT_EQ(folder.Listing(), std::vector<std::string>{"level07.json"});
}

TEST(LevelStrokeFile, TheLevelNameIsOptionalAndATapIsAStroke) {
    const Engine::Result<LevelStroke> read = LevelStrokeFile::Parse(R"({"points": [[0, -7]]})", "s.json");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().level, "");
    // A single point has no segment, so the sum is exactly 0.
    EXPECT_EQ(read.Value().Length(), 0.0f);
}

TEST(LevelStrokeFile, BadInputNamesTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The truncated row has 20 characters, so column 21 is the place just past its end. 1e39 is a
    // valid JSON number but exceeds the float maximum of about 3.4e38. The two points outside the
    // play area break one limit each: x of 9 against 8, and z of -12.5 against 12.
    const Case cases[] = {
        {"", "[Levels]: s.json: (document): is empty"},
        {"[]", "[Levels]: s.json: (document): must be a JSON object"},
        {R"({"points": [[0, 1]],)", "[Levels]: s.json: line 1, column 21: truncated JSON"},
        {R"({"level": "a.json"})", "[Levels]: s.json: points: is missing"},
        {R"({"points": {}})", "[Levels]: s.json: points: must be an array"},
        {R"({"points": []})", "[Levels]: s.json: points: must hold at least one point"},
        {R"({"points": [[0, 1], [0, 1, 2]]})",
         "[Levels]: s.json: points[1]: must be an array of two numbers [x, z]"},
        {R"({"points": [[0, "1"]]})", "[Levels]: s.json: points[0][1]: must be a number"},
        {R"({"points": [[0, 1e39]]})", "[Levels]: s.json: points[0][1]: is not a finite 32-bit number"},
        {R"({"points": [[9, 0]]})", "[Levels]: s.json: points[0]: lies outside the play area (x within 8, z "
                                    "within 12 of 0; got [9, 0])"},
        {R"({"points": [[0, -12.5]]})", "[Levels]: s.json: points[0]: lies outside the play area"},
        {R"({"level": 7, "points": [[0, 0]]})", "[Levels]: s.json: level: must be a string"},
        {R"({"points": [[0, 0]], "speed": 3})", "[Levels]: s.json: speed: is not a known field"},
    };
    for (const Case& c : cases) {
        const Engine::Result<LevelStroke> read = LevelStrokeFile::Parse(c.text, "s.json");
        ASSERT_FALSE(read.Ok()) << c.text;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. It lets a row stop early, as the one for z of -12.5 does by leaving out the
        // limits.
        EXPECT_EQ(read.Error().rfind(c.message, 0), 0u) << c.text << "\n  gave: " << read.Error();
    }
}

TEST(LevelStrokeFile, RefusesMorePointsThanAFingerCouldDraw) {
    std::string text = R"({"points": [)";
    // The <= writes one point more than the limit, which gives the 10001 in the message. Every
    // point is valid on its own, so only the number of points can cause the refusal.
    for (size_t i = 0; i <= LevelStrokeFile::MAX_POINTS; ++i)
        text += i == 0 ? "[0, 0]" : ", [0, 0]";
    text += "]}";
    const Engine::Result<LevelStroke> read = LevelStrokeFile::Parse(text, "s.json");
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Error(), "[Levels]: s.json: points: holds 10001 points, more than 10000");
}

TEST(LevelStrokeFile, AMissingFileOrFolderIsAFailureNamingThePath) {
    const TestSupport::TemporaryFolder folder("strokes");
    const Engine::Result<LevelStroke> missing = LevelStrokeFile::Read(folder.Path() / "none.json");
    ASSERT_FALSE(missing.Ok());
    // Only the start of the message is fixed, which leaves room for further detail after the words
    // about opening the file.
    EXPECT_EQ(missing.Error().rfind("[Levels]: " + (folder.Path() / "none.json").string() +
                                        ": (document): cannot open the file",
                                    0),
              0u)
        << missing.Error();
    // The parent folders do not exist, and Write has to report that instead of creating them.
    const Engine::Result<void> written = LevelStrokeFile::Write(LevelStroke{"a.json", {glm::vec3(0.0f)}},
                                                                folder.Path() / "no" / "such" / "a.json");
    ASSERT_FALSE(written.Ok());
    EXPECT_NE(written.Error().find((folder.Path() / "no" / "such" / "a.json").string()), std::string::npos);
}

} // namespace
} // namespace Velora::Tidewatch
