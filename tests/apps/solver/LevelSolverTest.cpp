/*
 * Runs the level solver and lets the real game judge the strokes it finds. Shipped levels must
 * have a three-star stroke, made-up levels must be solved where a plain stroke fails, and
 * impossible levels must yield nothing. Where a solution is expected, the solver tries candidates
 * through a callback that plays them in one game world. The stroke it returns is then played in a
 * second, new world, so that nothing left over from the search can make it pass.
 */
#include "apps/cli/solver/LevelSolver.h"
#include "game/levels/LevelFile.h"
#include "tests/apps/solver/GameConfirm.h"

#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Velora::Tidewatch::Solver {
namespace {

using TestSupport::GameWorld;

LevelSolver::Options ConfirmedIn(GameWorld& world, const Level& level) {
    LevelSolver::Options options;
    options.timeLimit = 60.0f;
    // The callback holds references, so the world and the level must outlive the options. One
    // world serves all candidates because PlaysThreeStars begins by loading the level.
    options.confirm = [&world, &level](const std::vector<glm::vec2>& stroke) {
        return PlaysThreeStars(world, level, stroke);
    };
    return options;
}

class ShippedLevels : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedLevels, HaveAThreeStarStrokeTheGameConfirms) {
    const auto level = LevelFile::Read(std::string(TIDEWATCH_TEST_DIR) + "/../content/levels/" + GetParam());
    ASSERT_TRUE(level.Ok()) << level.Error();
    LevelSolver::Result result;
    {
        // The block ends this world before the second one is made below; the result is declared
        // outside so that it survives.
        GameWorld world;
        result = LevelSolver::Solve(level.Value(), ConfirmedIn(world, level.Value()));
    }
    ASSERT_TRUE(result.found) << result.reason;
    EXPECT_GE(result.stroke.size(), 2u);
    // Strokes lie in the plane of the sea, so the second coordinate of a point is the level's z.
    // The comparison is exact: the stroke has to begin at the start point itself.
    EXPECT_EQ(result.stroke.front(), glm::vec2(level.Value().StartPoint().x, level.Value().StartPoint().z));
    EXPECT_GT(result.tightestMargin, 0.0f);
    std::printf("%s: %.1f units, margin %.2f s, %d detours, %d model runs, %d game runs, %.3f s\n",
                GetParam().c_str(), static_cast<double>(result.length),
                static_cast<double>(result.tightestMargin), result.detours, result.modelRuns,
                result.confirmRuns, static_cast<double>(result.seconds));
    // The stroke handed back is one the game gives three stars for, played again from a fresh load.
    GameWorld again;
    EXPECT_TRUE(PlaysThreeStars(again, level.Value(), result.stroke));
}

// The file names are listed by hand, so a new level is tested only once it is added here.
INSTANTIATE_TEST_SUITE_P(Content, ShippedLevels,
                         ::testing::Values("level01.json", "level02.json", "level03.json", "level04.json",
                                           "level05.json"));

struct MadeUp {
    const char* name;
    std::vector<std::pair<glm::vec2, float>> swimmers;
    std::vector<glm::vec2> coins;
    std::vector<std::pair<glm::vec2, float>> rocks;
    std::vector<MovingObstacleSave> obstacles;
    float waitingDuration = 8.0f;
};

// A level from (0, -7) with swimmers (place, share), coins, rocks (place, scale) and obstacles.
Level Build(const MadeUp& c) {
    std::vector<CharacterSave> characters;
    for (const auto& [p, share] : c.swimmers) {
        CharacterSave save(ItemSave(Item::Character, {p.x, 0.0f, p.y}, glm::vec3(0.0f), glm::vec3(1.0f)), 1);
        // The share is a part of the level's waiting duration: 0.35 of the default 8 seconds gives
        // this swimmer 2.8 seconds.
        save.SetWaitingPercentage(share);
        characters.push_back(save);
    }
    std::vector<ItemSave> items;
    for (const glm::vec2& p : c.coins)
        items.emplace_back(Item::Coin, glm::vec3(p.x, 0.0f, p.y), glm::vec3(0.0f), glm::vec3(1.0f));
    for (const auto& [p, scale] : c.rocks)
        items.emplace_back(Item::Rock, glm::vec3(p.x, 0.0f, p.y), glm::vec3(0.0f), glm::vec3(scale));
    // The items and characters are local and can be moved, but the obstacles belong to the
    // constant argument and are copied. The quaternion takes w first, so this one is no rotation.
    return Level(std::move(items), glm::vec3(0.0f, 0.0f, -7.0f), std::move(characters), c.obstacles,
                 glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), c.waitingDuration);
}

MovingObstacleSave Linear(glm::vec2 from, glm::vec2 to, float speed) {
    MovingObstacleSave save;
    save.movementSpeed = speed;
    save.linearMovementStartPosition = {from.x, 0.0f, from.y};
    save.linearMovementFinishPosition = {to.x, 0.0f, to.y};
    return save;
}

MovingObstacleSave Circle(glm::vec2 centre, float radius, float speed) {
    MovingObstacleSave save;
    // The type has to be set for a circle; Linear leaves it at its default.
    save.type = MovingObstacleType::Circle;
    save.movementSpeed = speed;
    save.circlarMovementCenter = {centre.x, 0.0f, centre.y};
    save.circlarMovementRadius = radius;
    return save;
}

// Each puzzle is one that the straight stroke from the start to the last swimmer does not solve.
struct Puzzle {
    MadeUp level;
    std::vector<glm::vec2> straight;
    // Where no way keeps off the obstacles' routes, the timing has to be bought with detours.
    bool needsDetour = false;
};

void PrintTo(const Puzzle& c, std::ostream* out) {
    *out << c.level.name;
}

class MadeUpLevels : public ::testing::TestWithParam<Puzzle> {};

TEST_P(MadeUpLevels, AreSolvedWhereTheStraightStrokeFails) {
    const Level level = Build(GetParam().level);
    LevelSolver::Result result;
    {
        GameWorld world;
        // Checks the puzzle itself first. If a change to the game let the straight stroke win, the
        // level would no longer show that the solver finds a way round.
        ASSERT_FALSE(PlaysThreeStars(world, level, GetParam().straight));
        result = LevelSolver::Solve(level, ConfirmedIn(world, level));
    }
    ASSERT_TRUE(result.found) << result.reason;
    GameWorld again;
    EXPECT_TRUE(PlaysThreeStars(again, level, result.stroke));
    // Winning is not enough for these levels: the solver must also report that it used detours and
    // that it did not keep off the routes.
    if (GetParam().needsDetour) {
        EXPECT_GT(result.detours, 0);
        EXPECT_FALSE(result.offRoutes);
    }
}

// The inner braces give name, swimmers, coins, rocks and obstacles, followed by the straight
// stroke. In UrgentSwimmerFarther the order decides: at 3 units a second, going by (3, -5) makes
// about 10.9 units, or 3.6 seconds, but the swimmer at (-4, -3) waits only 2.8. Sailing there
// first takes about 5.7 units, or 1.9 seconds.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, MadeUpLevels,
    ::testing::Values(
        Puzzle{{"RockOnTheDirectLine", {{{0, 3}, 1.0f}}, {}, {{{0, -2}, 1.5f}}, {}}, {{0, -7}, {0, 4}}},
        Puzzle{{"RockBetweenACoinAndTheSwimmer",
                {{{0, 5}, 1.0f}},
                {{2, -1}},
                {{{1, 2}, 1.2f}, {{-1.5f, 1}, 1.0f}},
                {}},
               {{0, -7}, {2, -1}, {0, 6}}},
        Puzzle{
            {"StraightObstacleAcrossTheDirectLine", {{{0, 4}, 1.0f}}, {}, {}, {Linear({-5, -1}, {5, -1}, 9)}},
            {{0, -7}, {0, 5}}},
        Puzzle{{"ObstacleSweepingTheWholeWidth", {{{0, 4}, 1.0f}}, {}, {}, {Linear({-5, -1}, {7.5f, -1}, 9)}},
               {{0, -7}, {0, 5}},
               true},
        Puzzle{{"CircleOnTheDirectLine", {{{0, 4}, 1.0f}}, {}, {}, {Circle({0, -1}, 1.5f, 12)}},
               {{0, -7}, {0, 5}}},
        Puzzle{{"CoinOnTheFarSideOfARock", {{{0, 4}, 1.0f}}, {{0, 0.3f}}, {{{0, -1}, 1.4f}}, {}},
               {{0, -7}, {0, 0.3f}, {0, 5}}},
        Puzzle{{"UrgentSwimmerFarther", {{{3, -5}, 1.0f}, {{-4, -3}, 0.35f}}, {}, {}, {}},
               {{0, -7}, {3, -5}, {-4, -3}}},
        Puzzle{{"CoinBehindAnObstacleRoute",
                {{{-3, 4}, 1.0f}},
                {{3, 1}},
                {{{0, 3}, 1.0f}},
                {Linear({4.5f, -1}, {-4.5f, -1}, 20), Circle({0, -4}, 1.0f, 10)}},
               {{0, -7}, {3, 1}, {-3, 4}}}),
    [](const ::testing::TestParamInfo<Puzzle>& info) { return std::string(info.param.level.name); });

TEST(SharedPlaces, ACoinOnTheLastSwimmerGivesAFiniteStrokeThatWins) {
    // The coin and the last swimmer share (2, 4), so the leg between them has no length.
    // Normalising such a leg would give NaN, which the loop below looks for in every point.
    const Level level = Build({"CoinOnSwimmer", {{{0, 2}, 1.0f}, {{2, 4}, 1.0f}}, {{2, 4}}, {}, {}});
    LevelSolver::Result result;
    {
        GameWorld world;
        result = LevelSolver::Solve(level, ConfirmedIn(world, level));
    }
    ASSERT_TRUE(result.found) << result.reason;
    for (const glm::vec2& p : result.stroke)
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    GameWorld again;
    EXPECT_TRUE(PlaysThreeStars(again, level, result.stroke));
}

TEST(ImpossibleLevel, ASwimmerOutOfReachBeforeItsCountdownEndsHasNoStroke) {
    // 15 units away is 5 s of sailing; the countdown is 1 s.
    const Level level = Build({"OutOfReach", {{{0, 8}, 0.2f}}, {}, {}, {}, 5.0f});
    LevelSolver::Options options;
    int confirmed = 0;
    // Accepts whatever it is offered and counts the calls. The count of 0 below shows that the
    // solver gave up on its own, without offering a stroke to be confirmed.
    options.confirm = [&confirmed](const std::vector<glm::vec2>&) { return ++confirmed > 0; };
    const LevelSolver::Result result = LevelSolver::Solve(level, options);
    EXPECT_FALSE(result.found);
    EXPECT_TRUE(result.stroke.empty());
    EXPECT_EQ(confirmed, 0);
}

TEST(ImpossibleLevel, TwoSwimmersThatCannotBothBeReachedInTimeHaveNoStroke) {
    // Each alone is in reach; from either one the other is 10 units away, more than the 2.4 s allow.
    const Level level = Build({"Apart", {{{-5, -5}, 0.3f}, {{5, -5}, 0.3f}}, {}, {}, {}, 8.0f});
    // With no callback set, the game has no part in this answer. In 2.4 seconds the boat covers
    // 7.2 units: enough for the 5.4 to either swimmer, but not for the 15.4 to both.
    const LevelSolver::Result result = LevelSolver::Solve(level, {});
    EXPECT_FALSE(result.found);
}

} // namespace
} // namespace Velora::Tidewatch::Solver
