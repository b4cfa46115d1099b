/*
 * Tests the database held in memory, built here in code instead of from files. It covers lookup of
 * levels, file names and item entries, the repair that brings the item list to one entry per kind,
 * and the shared pointer returned by Data. Init sets that pointer to the database itself, and it
 * goes back to null when the runtime shuts down or the database is destroyed. The last test pins
 * the default values of the record types.
 */
#include "game/levels/LevelsDatabase.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

namespace Velora::Tidewatch {
namespace {

// Levels told apart by their start point's x.
LevelsDatabase DatabaseOf(int levelCount) {
    std::vector<Level> levels;
    // The index doubles as the start point's x, so a lookup test can read from the level which
    // index it got.
    for (int i = 0; i < levelCount; ++i)
        levels.emplace_back(std::vector<ItemSave>{}, glm::vec3(static_cast<float>(i), 0.0f, 0.0f),
                            std::vector<CharacterSave>{}, std::vector<MovingObstacleSave>{}, glm::vec3(0.0f),
                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 5.0f);
    return LevelsDatabase(std::move(levels), {});
}

TEST(LevelsDatabaseLookup, IndexWrapsModuloTheLevelCount) {
    struct Case {
        int levels;
        int index;
        int expected;
    };
    // Index 23 in 10 levels gives 23 % 10 = 3. The largest int in 3 levels gives 1, since
    // 2147483646 divides evenly by 3.
    const Case cases[] = {{10, 0, 0}, {10, 9, 9}, {10, 10, 0}, {10, 23, 3}, {1, 7, 0}, {3, 2147483647, 1}};
    for (const Case& c : cases) {
        const LevelsDatabase database = DatabaseOf(c.levels);
        const Level* level = database.GetLevelByIndex(c.index);
        ASSERT_NE(level, nullptr) << c.levels << " levels, index " << c.index;
        EXPECT_EQ(level->StartPoint().x, static_cast<float>(c.expected))
            << c.levels << " levels, index " << c.index;
    }
}

TEST(LevelsDatabaseLookup, NegativeIndexOrNoLevelGivesNoneAndAnError) {
    struct Case {
        int levels;
        int index;
    };
    // The smallest int is spelled as a subtraction because 2147483648 does not fit an int before
    // the minus is applied. With no levels there is nothing to divide by, so even index 0 must
    // give null.
    const Case cases[] = {{10, -1}, {10, -2147483647 - 1}, {0, 0}, {0, 5}};
    for (const Case& c : cases) {
        // A fresh capture per case, so the count of one error belongs to this lookup alone.
        Engine::LogCapture log;
        EXPECT_EQ(DatabaseOf(c.levels).GetLevelByIndex(c.index), nullptr)
            << c.levels << " levels, index " << c.index;
        EXPECT_EQ(log.Count("is out of range", Engine::LogLevel::Error), 1u);
    }
}

TEST(LevelsDatabaseLookup, LevelFileFollowsTheLevelsIndexOrIsEmptyWhenNotKnown) {
    LevelsDatabase database = DatabaseOf(3);
    EXPECT_EQ(database.LevelFileByIndex(1), "") << "built in code, no file names";
    // Two names for three levels: index 1 would have a name, but a list of the wrong length is not
    // used at all.
    database.SetLevelFiles({"a.json", "b.json"});
    EXPECT_EQ(database.LevelFileByIndex(1), "") << "names that do not match the levels";
    database.SetLevelFiles({"a.json", "b.json", "c.json"});
    EXPECT_EQ(database.LevelFileByIndex(2), "c.json");
    // Names wrap as the levels do: 4 % 3 = 1.
    EXPECT_EQ(database.LevelFileByIndex(4), "b.json");
    EXPECT_EQ(database.LevelFileByIndex(-1), "");
}

TEST(LevelsDatabaseLookup, GetItemFindsTheFirstEntryOfAKind) {
    // Two Coin entries with different template names show which one the lookup picks.
    const LevelsDatabase database({},
                                  {LevelItem(Item::Rock), LevelItem(Item::Coin, Engine::Template{"A", {}}),
                                   LevelItem(Item::Coin, Engine::Template{"B", {}})});
    ASSERT_NE(database.GetItem(Item::Coin), nullptr);
    EXPECT_EQ(database.GetItem(Item::Coin)->Template().name, "A");
    // Comparing addresses proves that GetItem points into the database's own list and not at a
    // copy.
    EXPECT_EQ(database.GetItem(Item::Rock), &database.Items()[0]);
    EXPECT_EQ(database.GetItem(Item::Character), nullptr);
}

TEST(LevelsDatabaseRepair, AddMissingItemsLeavesOneEntryPerKind) {
    struct Entry {
        Item item;
        std::string templateName;
    };
    struct Case {
        const char* name;
        std::vector<Entry> before;
        std::vector<Entry> after;
        // One warning is expected per entry removed, so three of one kind give 2. Adding a missing
        // kind gives none.
        size_t warnings;
    };
    // Survivors keep their relative order, and missing kinds are appended in the order of the
    // first row, without a template name. In the second row Coin "A" goes because a later Coin
    // exists, which leaves Rock and Coin "B"; StartPoint, Character and MovingObstacle then
    // follow.
    const Case cases[] = {
        {"empty",
         {},
         {{Item::StartPoint, ""},
          {Item::Character, ""},
          {Item::Coin, ""},
          {Item::MovingObstacle, ""},
          {Item::Rock, ""}},
         0},
        {"the last of two entries survives",
         {{Item::Coin, "A"}, {Item::Rock, ""}, {Item::Coin, "B"}},
         {{Item::Rock, ""},
          {Item::Coin, "B"},
          {Item::StartPoint, ""},
          {Item::Character, ""},
          {Item::MovingObstacle, ""}},
         1},
        {"complete list stays as it is",
         {{Item::Rock, "R"},
          {Item::Coin, "C"},
          {Item::StartPoint, "S"},
          {Item::Character, "H"},
          {Item::MovingObstacle, "M"}},
         {{Item::Rock, "R"},
          {Item::Coin, "C"},
          {Item::StartPoint, "S"},
          {Item::Character, "H"},
          {Item::MovingObstacle, "M"}},
         0},
        {"a value that is not a kind is dropped",
         {{static_cast<Item>(7), "X"}, {Item::Coin, "C"}},
         {{Item::Coin, "C"},
          {Item::StartPoint, ""},
          {Item::Character, ""},
          {Item::MovingObstacle, ""},
          {Item::Rock, ""}},
         1},
        {"three of one kind",
         {{Item::Rock, "1"}, {Item::Rock, "2"}, {Item::Rock, "3"}},
         {{Item::Rock, "3"},
          {Item::StartPoint, ""},
          {Item::Character, ""},
          {Item::Coin, ""},
          {Item::MovingObstacle, ""}},
         2},
    };
    for (const Case& c : cases) {
        std::vector<LevelItem> items;
        for (const Entry& e : c.before)
            items.emplace_back(e.item, Engine::Template{e.templateName, {}});
        LevelsDatabase database({}, items);
        // Started after the database is built, so it records just what the repair logs.
        Engine::LogCapture log;
        database.AddMissingItems();
        EXPECT_EQ(log.Count("There was levelItems for same Item", Engine::LogLevel::Warning), c.warnings)
            << c.name;
        // Together with the count above, this shows that nothing besides the expected warnings was
        // logged.
        EXPECT_EQ(log.Entries().size(), c.warnings) << c.name;
        // Must stop the test on a mismatch, since the loop below indexes both lists by the same i.
        ASSERT_EQ(database.Items().size(), c.after.size()) << c.name;
        for (size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(database.Items()[i].Item(), c.after[i].item) << c.name << " entry " << i;
            EXPECT_EQ(database.Items()[i].Template().name, c.after[i].templateName)
                << c.name << " entry " << i;
        }
    }
}

TEST(LevelsDatabaseInUse, InitMakesItTheDataUntilTheRuntimeShutsDown) {
    // Declared outside the inner block so that it outlives the runtime. The null at the end then
    // comes from the shutdown and not from the database's own destruction.
    LevelsDatabase database = DatabaseOf(2);
    {
        Engine::HeadlessPlatform platform;
        // Built after the platform it refers to, and so destroyed before it.
        Engine::Runtime runtime(platform);
        EXPECT_EQ(LevelsDatabase::Data(), nullptr);
        database.Init();
        EXPECT_EQ(LevelsDatabase::Data(), &database);
    }
    EXPECT_EQ(LevelsDatabase::Data(), nullptr);
}

TEST(LevelsDatabaseInUse, DestroyedDatabaseIsNoLongerTheData) {
    {
        // No runtime exists here, so only the end of the database's life can reset the pointer,
        // which would otherwise be left dangling.
        LevelsDatabase database = DatabaseOf(1);
        database.Init();
        EXPECT_EQ(LevelsDatabase::Data(), &database);
    }
    EXPECT_EQ(LevelsDatabase::Data(), nullptr);
}

TEST(LevelRecords, DefaultsOfTheRecords) {
    // Nothing is passed in, so the values below are the ones a new obstacle starts with.
    const MovingObstacleSave obstacle;
    EXPECT_EQ(obstacle.type, MovingObstacleType::Linear);
    EXPECT_EQ(obstacle.movementSpeed, 15.0f);
    EXPECT_EQ(obstacle.circlarMovementRadius, 1.0f);
    EXPECT_TRUE(obstacle.loopedMovement);
    EXPECT_FALSE(obstacle.inverseDirection);

    const Level empty;
    EXPECT_EQ(empty.MaxWaitingDuration(), 5.0f);
    EXPECT_TRUE(empty.CharactersList().empty() && empty.MovingObstaclesList().empty() &&
                empty.ItemsList().empty());

    // Passes 8 as the waiting duration, unlike the default of 5, so the check shows that the
    // argument reaches the level.
    const Level authored({ItemSave(Item::Coin, glm::vec3(1.0f), glm::vec3(0.0f), glm::vec3(1.0f))},
                         glm::vec3(0.0f, 0.0f, -7.0f), {CharacterSave(ItemSave(), 1)}, {}, glm::vec3(9.0f),
                         glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 8.0f);
    EXPECT_EQ(authored.MaxWaitingDuration(), 8.0f);
    EXPECT_EQ(authored.StartPoint(), glm::vec3(0.0f, 0.0f, -7.0f));
    EXPECT_EQ(authored.CharactersList()[0].WaitingPercentage(), 1.0f);
    EXPECT_EQ(authored.ItemsList()[0].Type(), Item::Coin);
}

} // namespace
} // namespace Velora::Tidewatch
