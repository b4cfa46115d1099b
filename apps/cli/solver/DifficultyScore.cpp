/*
 * Turns a solved level into one number by adding weighted terms to its sailing time, with rocks
 * and coins counted by a scan of the item list.
 */
#include "apps/cli/solver/DifficultyScore.h"

#include <algorithm>

namespace Velora::Tidewatch::Solver {

namespace {
int Count(const Level& level, Item kind) {
    return static_cast<int>(std::count_if(level.ItemsList().begin(), level.ItemsList().end(),
                                          [kind](const ItemSave& item) { return item.Type() == kind; }));
}
} // namespace

int DifficultyScore::Rocks(const Level& level) {
    return Count(level, Item::Rock);
}

int DifficultyScore::Coins(const Level& level) {
    return Count(level, Item::Coin);
}

float DifficultyScore::Of(const Level& level, const LevelSolver::Result& result, float boatSpeed) {
    if (!result.found)
        return 0.0f;
    // A margin of 1.5 s gives 1 - 1.5 / 3 = 0.5; the clamp holds margins above 3 s at 0 and
    // negative ones at 1.
    const float tightness = std::clamp(1.0f - result.tightestMargin / TIGHT_MARGIN_SECONDS, 0.0f, 1.0f);
    const int targets = static_cast<int>(level.CharactersList().size()) + Coins(level);
    // A length of 12 at speed 4 is 3 s; with margin 1.5, one obstacle, two rocks, no detours and
    // four targets the score is 3 + 1.5 + 1.5 + 1 + 0 + 1 = 8.
    return result.length / boatSpeed + TIGHTNESS_WEIGHT * tightness +
           OBSTACLE_WEIGHT * static_cast<float>(level.MovingObstaclesList().size()) +
           ROCK_WEIGHT * static_cast<float>(Rocks(level)) +
           DETOUR_WEIGHT * static_cast<float>(result.detours) + TARGET_WEIGHT * static_cast<float>(targets);
}

} // namespace Velora::Tidewatch::Solver
