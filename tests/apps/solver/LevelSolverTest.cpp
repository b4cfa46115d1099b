#include "apps/cli/solver/LevelSolver.h"
#include "game/levels/LevelFile.h"
#include "tests/apps/solver/GameConfirm.h"

#include <cstdio>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>

namespace Velora::Tidewatch::Solver {
namespace {

using TestSupport::GameWorld;

LevelSolver::Options ConfirmedIn(GameWorld& world, const Level& level) {
    LevelSolver::Options options;
    options.timeLimit = 60.0f;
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
        GameWorld world;
        result = LevelSolver::Solve(level.Value(), ConfirmedIn(world, level.Value()));
    }
    ASSERT_TRUE(result.found) << result.reason;
    EXPECT_GE(result.stroke.size(), 2u);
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

INSTANTIATE_TEST_SUITE_P(Content, ShippedLevels,
                         ::testing::Values("level01.json", "level02.json", "level03.json", "level04.json",
                                           "level05.json"));

} // namespace
} // namespace Velora::Tidewatch::Solver
