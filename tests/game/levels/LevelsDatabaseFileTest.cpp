/*
 * Tests how a level database is loaded from a JSON document that lists level file names and item
 * entries. Trouble is handled in two ways: a level that cannot be read or a template name that is
 * not registered is logged and loading goes on, while a fault in the document itself fails the
 * whole Result. The tests therefore set up a LogCapture before loading and check both the Result
 * and the log. Parse takes the text, a name for messages and the folder of the levels;
 * ReadPlayOrder returns just the names.
 */
#include "game/levels/LevelsDatabaseFile.h"
#include "engine/runtime/Log.h"
#include "engine/storage/Result.h"
#include "game/levels/LevelFile.h"
#include "game/levels/TemplateRegistry.h"
#include "tests/game/levels/ShippedLevelsDir.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace Velora::Tidewatch {
namespace {

// A file with the given text.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next read. Opening it also empties an existing file, which lets a loop write one path
    // again and again.
    std::ofstream(path, std::ios::binary) << text;
}

// A level file around a start point, with the one swimmer every level needs.
std::string LevelAt(const char* startPoint) {
    // The start point is spliced in as raw JSON, so the caller passes array text such as "[1, 0,
    // 0]".
    return std::string("{\"startPoint\": ") + startPoint +
           ", \"charactersList\": [{\"itemSave\": {\"position\": [0, 0, 3]}, \"waitingPercentage\": 1}]}";
}

// A builder that does nothing is enough for IsSet to hold, as these tests build no scene objects.
Engine::Template Named(std::string name) {
    return Engine::Template{std::move(name), [](Engine::SceneObject&) {}};
}

TEST(LevelsDatabaseFileRead, ShippedDatabaseHoldsItsFortyLevelsInOrderAndOneEntryPerKind) {
    TemplateRegistry templates;
    // All five kinds are registered because a template name that is not found gets logged, and the
    // log must stay empty below.
    for (const char* name : {"StartPoint", "Character", "Coin", "MovingObstacle", "Rock"})
        templates.Add(Named(name));
    Engine::LogCapture log;
    const Engine::Result<LevelsDatabase> database =
        LevelsDatabaseFile::Read(LEVELS_DIR / "levels.json", &templates);
    ASSERT_TRUE(database.Ok()) << database.Error();
    EXPECT_TRUE(log.Entries().empty());
    ASSERT_EQ(database.Value().LevelsAmount(), 40);
    for (int i = 0; i < 40; ++i) {
        // Indices 0 to 8 need the extra zero, giving level01 to level09; index 9 gives level10.
        const std::string name = (i < 9 ? "level0" : "level") + std::to_string(i + 1) + ".json";
        // Reads each level on its own and compares by value, so a wrong order or a level lost from
        // the list would show up.
        const Engine::Result<Level> level = LevelFile::Read(LEVELS_DIR / name);
        ASSERT_TRUE(level.Ok()) << level.Error();
        EXPECT_EQ(*database.Value().GetLevelByIndex(i), level.Value()) << name;
        EXPECT_EQ(database.Value().LevelFileByIndex(i), name);
    }
    // Index 40 is one past the last level and wraps to 40 % 40 = 0.
    EXPECT_EQ(database.Value().LevelFileByIndex(40), "level01.json") << "the levels repeat after the last";
    // With the size equal to the number of kinds and each kind found below, no kind can have a
    // second entry.
    ASSERT_EQ(database.Value().Items().size(), ALL_ITEMS.size());
    for (Item kind : ALL_ITEMS) {
        const LevelItem* entry = database.Value().GetItem(kind);
        ASSERT_NE(entry, nullptr) << ItemName(kind);
        EXPECT_EQ(entry->Template().name, ItemName(kind));
        EXPECT_TRUE(entry->Template().IsSet()) << ItemName(kind);
        EXPECT_EQ(entry->GetCategory(), LevelItem::DefaultCategory(kind));
    }
}

TEST(LevelsDatabaseFileRead, FailingLevelsAreLoggedAndLeftOut) {
    // The levels folder sits inside the temporary one, so that a file outside it is still this test's own.
    const TestSupport::TemporaryFolder root("database");
    const std::filesystem::path levels = root / "levels";
    std::filesystem::create_directories(levels);
    WriteFile(levels / "good.json", LevelAt("[1, 0, 0]"));
    WriteFile(levels / "bad.json", R"({"startPoint": [0, 0, 0], "maxWaitingDuration": 0})");
    WriteFile(root / "outside.json", LevelAt("[2, 0, 0]"));
    Engine::LogCapture log;
    // Three of the five names drop out: bad.json breaks a rule on its duration, ../outside.json is
    // refused although the file exists, and missing.json cannot be opened. good.json is listed
    // twice and stays twice, so two levels remain.
    const Engine::Result<LevelsDatabase> database = LevelsDatabaseFile::Parse(
        R"({"levelsList": ["bad.json", "good.json", "../outside.json", "missing.json", "good.json"]})",
        "db.json", levels);
    ASSERT_TRUE(database.Ok()) << database.Error();
    ASSERT_EQ(database.Value().LevelsAmount(), 2);
    // The x of 1 shows that good.json moved up to index 0 when bad.json was left out.
    EXPECT_EQ(database.Value().GetLevelByIndex(0)->StartPoint().x, 1.0f);
    // Each level keeps the name of its own file, the ones left out taking none.
    EXPECT_EQ(database.Value().LevelFiles(), (std::vector<std::string>{"good.json", "good.json"}));
    EXPECT_EQ(log.Count("bad.json: maxWaitingDuration: must be above 0", Engine::LogLevel::Error), 1u);
    EXPECT_EQ(
        log.Count("db.json: levelsList[2]: '../outside.json' is not a file name", Engine::LogLevel::Error),
        1u);
    EXPECT_EQ(log.Count("missing.json: (document): cannot open the file", Engine::LogLevel::Error), 1u);
    // One entry for each name left out and nothing more, so the repeated good.json is accepted
    // without a message.
    EXPECT_EQ(log.Entries().size(), 3u);
}

TEST(LevelsDatabaseFileRead, UnknownTemplateNameIsLoggedAndLeavesTheEntryWithoutBuilder) {
    const TestSupport::TemporaryFolder folder("database");
    WriteFile(folder / "one.json", LevelAt("[0, 0, 0]"));
    TemplateRegistry templates;
    templates.Add(Named("Coin"));
    Engine::LogCapture log;
    // The three entries cover a registered template, an unregistered one and none at all. Just the
    // unregistered name is an error; an entry without a template stays unset in silence.
    const Engine::Result<LevelsDatabase> database = LevelsDatabaseFile::Parse(
        R"({"levelsList": ["one.json"], "items": [{"item": "Coin", "template": "Coin"}, {"item": "Rock", "template": "Boulder"}, {"item": "Character"}]})",
        "db.json", folder.Path(), &templates);
    ASSERT_TRUE(database.Ok()) << database.Error();
    EXPECT_TRUE(database.Value().GetItem(Item::Coin)->Template().IsSet());
    EXPECT_FALSE(database.Value().GetItem(Item::Rock)->Template().IsSet());
    // The name that was not found is kept in the entry even though no builder belongs to it.
    EXPECT_EQ(database.Value().GetItem(Item::Rock)->Template().name, "Boulder");
    EXPECT_FALSE(database.Value().GetItem(Item::Character)->Template().IsSet());
    EXPECT_EQ(log.Count("db.json: items[1].template: no template named 'Boulder'", Engine::LogLevel::Error),
              1u);
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(LevelsDatabaseFileRejects, BadDatabaseNamesTheFileAndTheField) {
    const TestSupport::TemporaryFolder folder("database");
    // This file reads well, so rows that list it fail for their own fault and not for want of a
    // level. broken.json exists but is cut off, and absent.json is never written.
    WriteFile(folder / "one.json", LevelAt("[0, 0, 0]"));
    WriteFile(folder / "broken.json", R"({"startPoint": )");
    struct Case {
        const char* what;
        const char* document;
        const char* field;
    };
    // Levels that fail to read are normally just left out, but when none remains the whole load
    // fails, as for an empty list. The truncated text is 26 characters long, so column 27 is just
    // past its end; in the malformed one, column 28 is the second closing bracket.
    const Case cases[] = {
        {"no level", R"({"levelsList": []})", "levelsList: holds no level"},
        {"no level that reads", R"({"levelsList": ["broken.json", "absent.json"]})",
         "levelsList: holds no level"},
        {"levelsList missing", R"({"items": []})", "levelsList: is missing"},
        {"level name that is no text", R"({"levelsList": ["one.json", 3]})",
         "levelsList[1]: must be the file name"},
        {"unknown item kind", R"({"levelsList": ["one.json"], "items": [{"item": "Gem"}]})",
         "items[0].item: unknown item kind 'Gem'"},
        {"item kind missing", R"({"levelsList": ["one.json"], "items": [{"template": "Coin"}]})",
         "items[0].item: is missing"},
        {"unknown category",
         R"({"levelsList": ["one.json"], "items": [{"item": "Coin", "category": "Loot"}]})",
         "items[0].category: unknown category 'Loot'"},
        {"truncated JSON", R"({"levelsList": ["one.json")", "line 1, column 27: truncated JSON"},
        {"malformed JSON", R"({"levelsList": ["one.json"]]})",
         "line 1, column 28: malformed JSON: syntax error while parsing object"},
        {"misspelt field", R"({"levelsList": ["one.json"], "itemz": []})", "itemz: is not a known field"},
    };
    for (const Case& c : cases) {
        // Takes in the errors logged for broken.json and absent.json; this test looks only at the
        // returned error.
        Engine::LogCapture log;
        const Engine::Result<LevelsDatabase> database =
            LevelsDatabaseFile::Parse(c.document, "db.json", folder.Path());
        ASSERT_FALSE(database.Ok()) << c.what;
        // The prefix must open the message, while the field text may stand anywhere after it.
        EXPECT_EQ(database.Error().rfind("[Levels]: db.json: ", 0), 0u) << c.what << ": " << database.Error();
        EXPECT_NE(database.Error().find(c.field), std::string::npos) << c.what << ": " << database.Error();
    }
}

TEST(LevelsDatabaseFilePlayOrder, ListsTheNamesAsWrittenWithoutReadingTheLevels) {
    const TestSupport::TemporaryFolder folder("levels");
    // None of the listed level files exists in the folder, so opening any of them would fail. The
    // name with "../", which Parse leaves out, is returned as written too.
    WriteFile(folder / "levels.json", R"({"levelsList": ["b.json", "missing.json", "../a.json"]})");
    const Engine::Result<std::vector<std::string>> order =
        LevelsDatabaseFile::ReadPlayOrder(folder / "levels.json");
    ASSERT_TRUE(order.Ok()) << order.Error();
    EXPECT_EQ(order.Value(), (std::vector<std::string>{"b.json", "missing.json", "../a.json"}));

    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"items": []})", "levels.json: levelsList: is missing"},
        {R"({"levelsList": ["a.json", 3]})", "levels.json: levelsList[1]: must be the file name of a level"},
        {R"({"levelsList": "a.json"})", "levels.json: levelsList: must be an array"},
    };
    for (const Case& c : cases) {
        // Replaces the document of the previous round, so each case reads just its own text.
        WriteFile(folder / "levels.json", c.text);
        const Engine::Result<std::vector<std::string>> bad =
            LevelsDatabaseFile::ReadPlayOrder(folder / "levels.json");
        ASSERT_FALSE(bad.Ok()) << c.text;
        EXPECT_NE(bad.Error().find(c.error), std::string::npos) << bad.Error();
    }
    EXPECT_FALSE(LevelsDatabaseFile::ReadPlayOrder(folder / "none.json").Ok());
}

} // namespace
} // namespace Velora::Tidewatch
