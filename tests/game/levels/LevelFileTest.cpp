/*
 * Checks the level format from both sides: what LevelFile writes must read back unchanged, and
 * what it cannot accept must fail with an error that leads to the spot. Shipped samples go through
 * text and through a file, and single floats go through LevelJsonWriter and LevelJsonReader
 * directly. The rejection tests are tables of small documents, each with a part of the message it
 * must cause. Errors from parsing start with "[Levels]: ", the name passed in and then a field
 * path or a line and column, and the tests rely on that shape.
 */
#include "game/levels/LevelFile.h"
#include "engine/runtime/Log.h"
#include "engine/storage/Result.h"
#include "game/levels/LevelJsonReader.h"
#include "game/levels/LevelJsonWriter.h"
#include "tests/game/levels/ShippedLevelsDir.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

namespace Velora::Tidewatch {
namespace {

// The round-trip test walks this list, while the expected contents have a table of their own, so a
// new sample needs an entry in both.
const char* const SAMPLES[] = {"level01.json", "level02.json", "level03.json", "level04.json",
                               "level05.json"};

std::string ReadText(const std::filesystem::path& path) {
    // Binary mode keeps every byte, so offsets into the text match the file. A file that cannot be
    // opened gives an empty string, which the callers notice when their search returns npos.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Comparing with == would not do, because it treats 0.0 and -0.0 as equal. The bytes tell them
// apart.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(LevelFileRoundTrip, EverySampleReadsBackIdenticalThroughTheWriter) {
    const TestSupport::TemporaryFolder folder("levels");
    for (const char* name : SAMPLES) {
        const Engine::Result<Level> sample = LevelFile::Read(LEVELS_DIR / name);
        ASSERT_TRUE(sample.Ok()) << sample.Error();
        // Text and file are tried separately, so a failure shows whether the format or the file
        // handling is at fault.
        const Engine::Result<Level> fromText = LevelFile::Parse(LevelFile::ToText(sample.Value()), name);
        ASSERT_TRUE(fromText.Ok()) << fromText.Error();
        EXPECT_EQ(fromText.Value(), sample.Value()) << name;

        const Engine::Result<size_t> written = LevelFile::Write(sample.Value(), folder.Path() / name);
        ASSERT_TRUE(written.Ok()) << written.Error();
        const Engine::Result<Level> fromFile = LevelFile::Read(folder.Path() / name);
        ASSERT_TRUE(fromFile.Ok()) << fromFile.Error();
        EXPECT_EQ(fromFile.Value(), sample.Value()) << name;
        // A finished write must leave no temporary file beside the level.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / (std::string(name) + ".tmp")));
    }
}

TEST(LevelFileRoundTrip, SamplesHoldWhatTheirLevelsAreAbout) {
    struct Case {
        const char* name;
        size_t swimmers;
        size_t coins;
        size_t rocks;
        size_t straight;
        size_t circles;
    };
    const Case cases[] = {{"level01.json", 2, 2, 0, 0, 0},
                          {"level02.json", 2, 2, 2, 0, 0},
                          {"level03.json", 3, 3, 0, 1, 0},
                          {"level04.json", 2, 2, 2, 0, 1},
                          {"level05.json", 3, 3, 2, 1, 1}};
    for (const Case& c : cases) {
        const Engine::Result<Level> level = LevelFile::Read(LEVELS_DIR / c.name);
        ASSERT_TRUE(level.Ok()) << level.Error();
        size_t coins = 0;
        size_t rocks = 0;
        // Items other than coins are counted as rocks, so an unexpected kind in a sample shows up
        // as a wrong rock count.
        for (const ItemSave& item : level.Value().ItemsList())
            (item.Type() == Item::Coin ? coins : rocks)++;
        size_t circles = 0;
        for (const MovingObstacleSave& obstacle : level.Value().MovingObstaclesList())
            circles += obstacle.type == MovingObstacleType::Circle ? 1 : 0;
        EXPECT_EQ(level.Value().CharactersList().size(), c.swimmers) << c.name;
        EXPECT_EQ(coins, c.coins) << c.name;
        EXPECT_EQ(rocks, c.rocks) << c.name;
        // Straight routes are what remains after the circles: level05.json has 2 obstacles, 1 of
        // them a circle, which leaves 1.
        EXPECT_EQ(level.Value().MovingObstaclesList().size() - circles, c.straight) << c.name;
        EXPECT_EQ(circles, c.circles) << c.name;
        EXPECT_EQ(level.Value().StartPoint(), glm::vec3(0.0f, 0.0f, -7.0f)) << c.name;
    }
}

TEST(LevelFileRoundTrip, EveryFiniteFloatReadsBackBitForBit) {
    // Chosen for the places where shortest-text conversion tends to slip: both zeros, the smallest
    // and largest magnitudes, neighbours of 1 and 0.5, and 16777216, which is 2^24, where floats
    // stop holding every integer. 1e-38f lies below FLT_MIN and is therefore subnormal.
    std::vector<float> values = {0.1f,
                                 1.0f / 3.0f,
                                 -0.0f,
                                 0.0f,
                                 FLT_MIN,
                                 FLT_TRUE_MIN,
                                 FLT_MAX,
                                 -FLT_MAX,
                                 1e-38f,
                                 123456.789f,
                                 16777216.0f,
                                 0.3f,
                                 -7.0f,
                                 std::nextafter(1.0f, 2.0f),
                                 std::nextafter(0.5f, 0.0f)};
    // A fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937 bits(7u);
    while (values.size() < 3000) {
        // Random bit patterns spread over all exponents, which random numbers from a range would
        // not do. Patterns that come out as infinity or NaN are dropped, since JSON has no number
        // for them. The list stops at 3000, which makes exactly 1000 vectors.
        const auto pattern = static_cast<uint32_t>(bits());
        float value;
        std::memcpy(&value, &pattern, sizeof value);
        if (std::isfinite(value))
            values.push_back(value);
    }
    // Levels only hold numbers of a play area's size, so the number rules are tried on their own.
    for (size_t i = 0; i + 2 < values.size(); i += 3) {
        const glm::vec3 point(values[i], values[i + 1], values[i + 2]);
        LevelJsonWriter::OrderedJson written = LevelJsonWriter::OrderedJson::object();
        written["vector"] = LevelJsonWriter::Vector(point);
        // The x value is written a second time on its own, so that the scalar path is tested along
        // with the array path.
        written["number"] = LevelJsonWriter::Number(point.x);
        LevelJsonReader reader{"floats.json"};
        LevelJsonReader::Json document;
        ASSERT_TRUE(reader.Parse(LevelJsonWriter::Dump(written), document)) << reader.Error();
        glm::vec3 back{0.0f};
        float number = 0.0f;
        ASSERT_TRUE(reader.Vector(document, "", "vector", back, true)) << reader.Error();
        ASSERT_TRUE(reader.Float(document, "", "number", number, true)) << reader.Error();
        // An assertion rather than an expectation, so that a broken conversion stops at the first
        // bad value instead of reporting thousands.
        ASSERT_TRUE(SameBits(number, point.x)) << point.x;
        for (int axis = 0; axis < 3; ++axis)
            ASSERT_TRUE(SameBits(back[axis], point[axis])) << point[axis];
    }
}

TEST(LevelFileDefaults, AbsentFieldsTakeTheirDefaults) {
    // Each entry gives little more than what the reader insists on. The obstacle names only its
    // finish, because a straight route needs two different ends and the default start differs from
    // this one.
    const Engine::Result<Level> level = LevelFile::Parse(R"({
        "startPoint": [1, 2, 3],
        "charactersList": [{"itemSave": {"position": [4, 0, 5]}, "waitingPercentage": 0.5}],
        "movingObstaclesList": [{"linearMovementFinishPosition": [0, 0, 10]}],
        "itemsList": [{"type": "Rock", "position": [0, 0, 1]}]
    })",
                                                         "defaults.json");
    ASSERT_TRUE(level.Ok()) << level.Error();
    EXPECT_EQ(level.Value().MaxWaitingDuration(), 5.0f);
    const CharacterSave& swimmer = level.Value().CharactersList().at(0);
    EXPECT_EQ(swimmer.ItemSave().Type(), Item::Character);
    EXPECT_EQ(swimmer.ItemSave().Position(), glm::vec3(4.0f, 0.0f, 5.0f));
    EXPECT_EQ(swimmer.WaitingPercentage(), 0.5f);
    // Built from the struct's own defaults, so this also checks that the reader and
    // MovingObstacleSave agree on them.
    MovingObstacleSave expected;
    expected.linearMovementFinishPosition = glm::vec3(0.0f, 0.0f, 10.0f);
    EXPECT_EQ(level.Value().MovingObstaclesList().at(0), expected);
    const ItemSave& rock = level.Value().ItemsList().at(0);
    EXPECT_EQ(rock.Rotation(), glm::vec3(0.0f));
    EXPECT_EQ(rock.Scale(), glm::vec3(1.0f));

    // The smallest document that is accepted: a start point and one swimmer with a position and a
    // share.
    const Engine::Result<Level> bare = LevelFile::Parse(
        R"({"startPoint": [0, 0, 0], "charactersList": [{"itemSave": {"position": [0, 0, 0]}, "waitingPercentage": 1}]})",
        "bare.json");
    ASSERT_TRUE(bare.Ok()) << bare.Error();
    // Comparing whole levels catches a default that the single checks above do not look at.
    // glm::quat takes w first, so 1, 0, 0, 0 is the identity rotation.
    EXPECT_EQ(bare.Value(),
              Level({}, glm::vec3(0.0f),
                    {CharacterSave(
                        ItemSave(Item::Character, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(1.0f)), 1)},
                    {}, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 5.0f));
}

// Most of these documents have no swimmer, which would make them unplayable as well. The expected
// messages therefore also fix an order: a bad field is reported before the missing swimmer.
TEST(LevelFileRejects, BadInputNamesTheFileAndTheField) {
    struct Case {
        const char* what;
        std::string document;
        // Searched for anywhere in the message, so it may stop early; some cases give only the
        // path of the field.
        const char* field;
    };
    // Lines and columns count from 1. In the first case the stray brace is the 50th character. In
    // the second, column 48 is the closing quote of "Rock", the end of the unexpected token. A
    // truncated document is reported one past its last character: the second line of that case has
    // 24 characters, hence column 25. For deep nesting, 15 characters and 100000 brackets put the
    // brace at 100016. 1e39 fits a double but not a float, so it passes the parser and fails at
    // its field, while 1e999 already fails in the parser.
    const Case cases[] = {
        {"malformed JSON", R"({"startPoint": [0, 0, -7], "maxWaitingDuration": })",
         "line 1, column 50: malformed JSON: syntax error while parsing value - unexpected '}'"},
        {"malformed inside a list",
         "{\"startPoint\": [0, 0, 0],\n  \"itemsList\": [{\"type\": \"Coin\"}, {\"type\" \"Rock\"}]}",
         "line 2, column 48: malformed JSON: syntax error while parsing object separator"},
        {"not an object", R"([1, 2, 3])", "(document): must be a JSON object"},
        {"empty document", "", "(document): is empty"},
        {"truncated document", "{\"startPoint\": [0, 0, -7],\n \"maxWaitingDuration\": 8",
         "line 2, column 25: truncated JSON: the document ends before it is complete"},
        {"unknown item kind",
         R"({"startPoint": [0, 0, 0], "itemsList": [{"type": "Gem", "position": [0, 0, 0]}]})",
         "itemsList[0].type: unknown item kind 'Gem'"},
        {"unknown swimmer kind",
         R"({"startPoint": [0, 0, 0], "charactersList": [{"itemSave": {"type": "Boat", "position": [0, 0, 0]}, "waitingPercentage": 1}]})",
         "charactersList[0].itemSave.type: unknown item kind"},
        {"swimmer share 0",
         R"({"startPoint": [0, 0, 0], "charactersList": [{"itemSave": {"position": [0, 0, 0]}, "waitingPercentage": 0}]})",
         "charactersList[0].waitingPercentage: must be above 0 and at most 1"},
        {"swimmer share above 1",
         R"({"startPoint": [0, 0, 0], "charactersList": [{"itemSave": {"position": [0, 0, 0]}, "waitingPercentage": 1}, {"itemSave": {"position": [0, 0, 0]}, "waitingPercentage": 1.01}]})",
         "charactersList[1].waitingPercentage: must be above 0 and at most 1"},
        {"negative swimmer share",
         R"({"startPoint": [0, 0, 0], "charactersList": [{"itemSave": {"position": [0, 0, 0]}, "waitingPercentage": -0.5}]})",
         "charactersList[0].waitingPercentage"},
        {"swimmer share missing",
         R"({"startPoint": [0, 0, 0], "charactersList": [{"itemSave": {"position": [0, 0, 0]}}]})",
         "charactersList[0].waitingPercentage: is missing"},
        {"swimmer without itemSave",
         R"({"startPoint": [0, 0, 0], "charactersList": [{"waitingPercentage": 1}]})",
         "charactersList[0].itemSave: is missing"},
        {"waiting duration 0", R"({"startPoint": [0, 0, 0], "maxWaitingDuration": 0})",
         "maxWaitingDuration: must be above 0"},
        {"negative waiting duration", R"({"startPoint": [0, 0, 0], "maxWaitingDuration": -3})",
         "maxWaitingDuration: must be above 0"},
        {"circle radius 0",
         R"({"startPoint": [0, 0, 0], "movingObstaclesList": [{"type": "Circle", "circlarMovementRadius": 0}]})",
         "movingObstaclesList[0].circlarMovementRadius: must be above 0"},
        {"negative circle radius",
         R"({"startPoint": [0, 0, 0], "movingObstaclesList": [{"type": "Circle", "circlarMovementRadius": -1}]})",
         "movingObstaclesList[0].circlarMovementRadius: must be above 0 (got -1)"},
        {"straight route on one point",
         R"({"startPoint": [0, 0, 0], "movingObstaclesList": [{"linearMovementStartPosition": [1, 0, 2], "linearMovementFinishPosition": [1, 0, 2]}]})",
         "movingObstaclesList[0].linearMovementFinishPosition: equals linearMovementStartPosition"},
        {"straight route without ends", R"({"startPoint": [0, 0, 0], "movingObstaclesList": [{}]})",
         "movingObstaclesList[0].linearMovementFinishPosition"},
        {"unknown route type", R"({"startPoint": [0, 0, 0], "movingObstaclesList": [{"type": "Zigzag"}]})",
         "movingObstaclesList[0].type: unknown route type 'Zigzag'"},
        {"number beyond the float range", R"({"startPoint": [0, 0, 1e39]})",
         "startPoint[2]: is not a finite 32-bit number"},
        {"number beyond the double range", R"({"startPoint": [0, 0, 0], "maxWaitingDuration": 1e999})",
         "line 1, column 53: malformed JSON: number overflow"},
        {"non-finite obstacle speed",
         R"({"startPoint": [0, 0, 0], "movingObstaclesList": [{"type": "Circle", "movementSpeed": -1e40}]})",
         "movingObstaclesList[0].movementSpeed: is not a finite 32-bit number"},
        {"swimmer in itemsList",
         R"({"startPoint": [0, 0, 0], "itemsList": [{"type": "Character", "position": [0, 0, 0]}]})",
         "itemsList[0].type: 'Character' has no item pool"},
        {"start marker in itemsList",
         R"({"startPoint": [0, 0, 0], "itemsList": [{"type": "Coin", "position": [0, 0, 0]}, {"type": "StartPoint", "position": [0, 0, 0]}]})",
         "itemsList[1].type: 'StartPoint' has no item pool"},
        {"obstacle in itemsList",
         R"({"startPoint": [0, 0, 0], "itemsList": [{"type": "MovingObstacle", "position": [0, 0, 0]}]})",
         "itemsList[0].type: 'MovingObstacle' has no item pool"},
        {"item kind missing", R"({"startPoint": [0, 0, 0], "itemsList": [{"position": [0, 0, 0]}]})",
         "itemsList[0].type: is missing"},
        {"start point missing", R"({"maxWaitingDuration": 5})", "startPoint: is missing"},
        {"vector of two", R"({"startPoint": [0, 0]})", "startPoint: must be an array of three numbers"},
        {"vector of text", R"({"startPoint": [0, "0", 0]})", "startPoint[1]: must be a number"},
        {"list that is no list", R"({"startPoint": [0, 0, 0], "itemsList": {}})",
         "itemsList: must be an array"},
        {"flag that is no flag",
         R"({"startPoint": [0, 0, 0], "movingObstaclesList": [{"type": "Circle", "loopedMovement": 1}]})",
         "movingObstaclesList[0].loopedMovement: must be true or false"},
        {"deep nesting", "{\"startPoint\": " + std::string(100000, '[') + "}",
         "line 1, column 100016: malformed JSON"},
        {"unterminated long text", "{\"startPoint\": \"" + std::string(100000, 'x'),
         "line 1, column 100017: truncated JSON"},
        {"misspelt field", R"({"startPoint": [0, 0, 0], "maxWaitingDurration": 8})",
         "maxWaitingDurration: is not a known field"},
    };
    for (const Case& c : cases) {
        const Engine::Result<Level> level = LevelFile::Parse(c.document, "bad.json");
        ASSERT_FALSE(level.Ok()) << c.what;
        // rfind with position 0 can match only at the start, which makes this a test for the
        // prefix.
        EXPECT_EQ(level.Error().rfind("[Levels]: bad.json: ", 0), 0u) << c.what << ": " << level.Error();
        EXPECT_NE(level.Error().find(c.field), std::string::npos) << c.what << ": " << level.Error();
        // Two cases carry 100000 characters of input, and the message must not repeat them.
        EXPECT_LT(level.Error().size(), 300u) << c.what;
    }
}

// A playable level around one changed part: the start point, a swimmer, and whatever the case adds.
std::string PlayableWith(const std::string& swimmers, const std::string& rest = "",
                         const std::string& start = "[0, 0, -7]") {
    // Everything the case does not change is valid, so the error can come only from the changed
    // part. An empty rest adds no comma, since a trailing one would be malformed JSON.
    return "{\"startPoint\": " + start + ", \"charactersList\": [" + swimmers + "]" +
           (rest.empty() ? "" : ", " + rest) + "}";
}

// Numbers are passed as text so that a case controls their exact spelling, such as 1e-23, without
// a conversion on the way.
std::string Swimmer(const std::string& position, const std::string& share = "1") {
    return "{\"itemSave\": {\"position\": " + position + "}, \"waitingPercentage\": " + share + "}";
}

// The comma goes before every entry but the first, so the result can stand between brackets as it
// is; a count of 0 gives an empty list.
std::string Repeated(const std::string& entry, size_t count) {
    std::string list;
    for (size_t i = 0; i < count; ++i)
        list += (i > 0 ? ", " : "") + entry;
    return list;
}

// These documents are well formed and their fields have the right types; it is the values, or the
// lack of a swimmer, that make them unplayable.
TEST(LevelFileRejects, LevelsThatCannotBePlayedNameTheFileAndTheField) {
    const std::string swimmer = Swimmer("[0, 0, 3]");
    struct Case {
        const char* what;
        std::string document;
        const char* field;
    };
    // A countdown is the swimmer's share times the waiting duration. 1e-23 * 1e-23 is 1e-46, below
    // the smallest float, so it becomes 0 although both factors are above 0. 0.001 * 5 is 0.005 s,
    // under the hundredth of a second that is needed. In the circle with radius 1e30 the centre is
    // fine and only the reach of the route is wrong. The list cases use 101 entries, one more than
    // the limit.
    const Case cases[] = {
        {"no swimmer",
         R"({"startPoint": [0, 0, -7], "itemsList": [{"type": "Coin", "position": [0, 0, 0]}]})",
         "charactersList: holds no swimmer"},
        {"empty swimmer list", R"({"startPoint": [0, 0, -7], "charactersList": []})",
         "charactersList: holds no swimmer"},
        {"countdown that underflows to 0",
         PlayableWith(Swimmer("[0, 0, 3]", "1e-23"), "\"maxWaitingDuration\": 1e-23"),
         "charactersList[0].waitingPercentage: gives a countdown of 0 s"},
        {"countdown below a hundredth of a second",
         PlayableWith(swimmer + ", " + Swimmer("[1, 0, 3]", "0.001"), "\"maxWaitingDuration\": 5"),
         "charactersList[1].waitingPercentage: gives a countdown of 0.005"},
        {"waiting duration beyond any wait", PlayableWith(swimmer, "\"maxWaitingDuration\": 3.4e38"),
         "maxWaitingDuration: must be above 0 and at most 600 seconds"},
        {"start point far out", PlayableWith(swimmer, "", "[0, 0, -70]"),
         "startPoint: lies outside the play area"},
        {"start point under the sea", PlayableWith(swimmer, "", "[0, -5, -7]"),
         "startPoint: lies outside the play area"},
        {"swimmer far out", PlayableWith(swimmer + ", " + Swimmer("[1e6, 0, 0]")),
         "charactersList[1].itemSave.position: lies outside the play area"},
        {"coin far out", PlayableWith(swimmer, R"("itemsList": [{"type": "Coin", "position": [0, 0, 13]}])"),
         "itemsList[0].position: lies outside the play area"},
        {"rock far out", PlayableWith(swimmer, R"("itemsList": [{"type": "Rock", "position": [-9, 0, 0]}])"),
         "itemsList[0].position: lies outside the play area"},
        {"rock of no size",
         PlayableWith(swimmer,
                      R"("itemsList": [{"type": "Rock", "position": [1, 0, 0], "scale": [1, 0, 1]}])"),
         "itemsList[0].scale: must be above 0 and at most 10"},
        {"rock larger than the sea",
         PlayableWith(swimmer,
                      R"("itemsList": [{"type": "Rock", "position": [1, 0, 0], "scale": [1e30, 1, 1]}])"),
         "itemsList[0].scale: must be above 0 and at most 10"},
        {"rock turned without end",
         PlayableWith(swimmer,
                      R"("itemsList": [{"type": "Rock", "position": [1, 0, 0], "rotation": [0, 3e38, 0]}])"),
         "itemsList[0].rotation: must be angles in degrees"},
        {"straight route starting far out",
         PlayableWith(
             swimmer,
             R"("movingObstaclesList": [{"linearMovementStartPosition": [-100, 0, 0], "linearMovementFinishPosition": [0, 0, 0]}])"),
         "movingObstaclesList[0].linearMovementStartPosition: lies outside the play area"},
        {"straight route ending far out",
         PlayableWith(
             swimmer,
             R"("movingObstaclesList": [{"linearMovementStartPosition": [0, 0, 0], "linearMovementFinishPosition": [0, 0, 3e38]}])"),
         "movingObstaclesList[0].linearMovementFinishPosition: lies outside the play area"},
        {"circle centred far out",
         PlayableWith(swimmer,
                      R"("movingObstaclesList": [{"type": "Circle", "circlarMovementCenter": [0, 0, 40]}])"),
         "movingObstaclesList[0].circlarMovementCenter: lies outside the play area"},
        {"circle reaching far out",
         PlayableWith(swimmer,
                      R"("movingObstaclesList": [{"type": "Circle", "circlarMovementRadius": 1e30}])"),
         "movingObstaclesList[0].circlarMovementRadius: takes the route outside the play area"},
        {"obstacle at rest",
         PlayableWith(swimmer, R"("movingObstaclesList": [{"type": "Circle", "movementSpeed": 0}])"),
         "movingObstaclesList[0].movementSpeed: must be above 0 and at most 50 units a second (got 0)"},
        {"obstacle going backwards",
         PlayableWith(swimmer, R"("movingObstaclesList": [{"type": "Circle", "movementSpeed": -2}])"),
         "movingObstaclesList[0].movementSpeed: must be above 0"},
        {"obstacle beyond any speed",
         PlayableWith(swimmer, R"("movingObstaclesList": [{"type": "Circle", "movementSpeed": 3.4e38}])"),
         "movingObstaclesList[0].movementSpeed: must be above 0 and at most 50 units a second (got 3.4e+38)"},
        {"more coins than a level holds",
         PlayableWith(swimmer,
                      "\"itemsList\": [" + Repeated(R"({"type": "Coin", "position": [0, 0, 0]})", 101) + "]"),
         "itemsList: holds 101 entries; a level holds at most 100"},
        {"more swimmers than a level holds", PlayableWith(Repeated(swimmer, 101)),
         "charactersList: holds 101 entries"},
    };
    for (const Case& c : cases) {
        const Engine::Result<Level> level = LevelFile::Parse(c.document, "unplayable.json");
        ASSERT_FALSE(level.Ok()) << c.what;
        EXPECT_EQ(level.Error().rfind("[Levels]: unplayable.json: ", 0), 0u)
            << c.what << ": " << level.Error();
        EXPECT_NE(level.Error().find(c.field), std::string::npos) << c.what << ": " << level.Error();
    }
    // The limits themselves are playable.
    const Engine::Result<Level> edge = LevelFile::Parse(
        PlayableWith(
            Swimmer("[8, 2, 12]", "0.002") + ", " + Swimmer("[-8, -2, -12]"),
            R"("maxWaitingDuration": 5, "movingObstaclesList": [{"type": "Circle", "movementSpeed": 50, "circlarMovementCenter": [0, 0, 0], "circlarMovementRadius": 8}], "itemsList": [{"type": "Rock", "position": [0, 0, 0], "rotation": [-360, 360, 0], "scale": [10, 10, 10]}])"),
        "edge.json");
    // A share of 0.002 of 5 s gives a countdown of 0.01 s, the shortest allowed. The swimmers sit
    // in opposite corners at 8, 2 and 12 units from the origin, and a radius of 8 around the
    // origin just touches the sides. Speed 50, scale 10 and turns of 360 degrees either way are
    // limits as well, so tightening any of these checks to exclude its bound fails here.
    EXPECT_TRUE(edge.Ok()) << edge.Error();
}

TEST(LevelFileRejects, ATruncatedFileIsReportedAsSuchWithWhereItEnds) {
    const std::string text = ReadText(LEVELS_DIR / "level03.json");
    // Cut inside the second swimmer's entry, after its position.
    const size_t cut = text.find("\"waitingPercentage\": 0.75");
    // The search depends on the exact spelling in level03.json; if that share is edited or the
    // file is missing, the test stops here instead of cutting at a meaningless place.
    ASSERT_NE(cut, std::string::npos);
    const Engine::Result<Level> level = LevelFile::Parse(std::string_view(text).substr(0, cut), "cut.json");
    ASSERT_FALSE(level.Ok());
    // One more than the number of line breaks before the cut, because lines count from 1.
    const size_t line =
        1 +
        static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(cut), '\n'));
    // The distance from the last line break is the column one past the final character. With a
    // break at offset 100 and a cut at 120, the last kept byte, at 119, is column 19 and the
    // result is 20.
    const size_t column = cut - text.rfind('\n', cut - 1);
    // The whole message is compared here, so any change to its wording has to be made in this test
    // too.
    EXPECT_EQ(level.Error(), "[Levels]: cut.json: line " + std::to_string(line) + ", column " +
                                 std::to_string(column) +
                                 ": truncated JSON: the document ends before it is complete");
}

TEST(LevelFileRejects, MissingFileNamesThePath) {
    // The parent folder exists, so only the file itself is absent.
    const Engine::Result<Level> level = LevelFile::Read(LEVELS_DIR / "no-such-level.json");
    ASSERT_FALSE(level.Ok());
    EXPECT_NE(level.Error().find("no-such-level.json: (document): cannot open the file"), std::string::npos)
        << level.Error();
}

TEST(LevelFileRejects, EveryTruncationOfASampleFailsCleanly) {
    const std::string text = ReadText(LEVELS_DIR / "level05.json");
    const size_t lastBrace = text.rfind('}');
    ASSERT_NE(lastBrace, std::string::npos);
    // Length 0 is the empty document, and length lastBrace lacks nothing but the closing brace.
    // Longer prefixes are left out because the document is complete from there on.
    for (size_t length = 0; length <= lastBrace; ++length) {
        const Engine::Result<Level> level =
            LevelFile::Parse(std::string_view(text).substr(0, length), "cut.json");
        ASSERT_FALSE(level.Ok()) << "prefix of " << length << " bytes";
        ASSERT_EQ(level.Error().rfind("[Levels]: cut.json: ", 0), 0u) << level.Error();
    }
    // Adding that one brace makes the same text valid, which shows that the failures above come
    // from the cuts and not from the sample.
    EXPECT_TRUE(LevelFile::Parse(std::string_view(text).substr(0, lastBrace + 1), "cut.json").Ok());
}

TEST(LevelFileRejects, WriteToAMissingFolderFails) {
    // Write does not create the parent folder; it must report the failure with the path in it.
    const Engine::Result<size_t> written =
        LevelFile::Write(Level(), LEVELS_DIR / "no-such-folder" / "level.json");
    ASSERT_FALSE(written.Ok());
    EXPECT_NE(written.Error().find("level.json"), std::string::npos) << written.Error();
}

} // namespace
} // namespace Velora::Tidewatch
