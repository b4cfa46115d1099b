#pragma once

#include "apps/cli/solver/LevelSolver.h"
#include "game/levels/Level.h"

namespace Velora::Tidewatch::Solver {

/// How hard a solved level is, from its shortest three-star stroke: the seconds of sailing it takes,
/// plus up to 3 for a tight countdown (3 when the tightest swimmer is reached with nothing left, 0 from
/// 3 s left on), 1.5 per moving obstacle, 0.5 per rock, 1 per detour the timing needed and 0.25 per
/// swimmer or coin. Level 1 of the shipped set scores about 4.6, a level with two obstacles about 11.
struct DifficultyScore {
    static constexpr float TIGHT_MARGIN_SECONDS = 3.0f;
    static constexpr float TIGHTNESS_WEIGHT = 3.0f;
    static constexpr float OBSTACLE_WEIGHT = 1.5f;
    static constexpr float ROCK_WEIGHT = 0.5f;
    static constexpr float DETOUR_WEIGHT = 1.0f;
    static constexpr float TARGET_WEIGHT = 0.25f;

    /// The score of a found solution (0 when none was found).
    static float Of(const Level& level, const LevelSolver::Result& result, float boatSpeed);
    /// Number of rocks among the level's items.
    static int Rocks(const Level& level);
    /// Number of coins among the level's items.
    static int Coins(const Level& level);
};

} // namespace Velora::Tidewatch::Solver
