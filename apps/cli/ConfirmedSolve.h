#pragma once

#include "apps/cli/StrokeResult.h"
#include "apps/cli/solver/LevelSolver.h"
#include "game/levels/LevelStroke.h"

#include <string>

class StrokeRunner;

/// The solver with every stroke it settles on played through the real game: what `solve` and `stats`
/// run for a level.
struct ConfirmedSolve {
    /// Solves the level within timeLimit seconds, confirming on runner.
    static ConfirmedSolve Run(const Velora::Tidewatch::Level& level, float timeLimit, StrokeRunner& runner);

    /// The solver's answer; its tightest margin is the one the game measured.
    Velora::Tidewatch::Solver::LevelSolver::Result solution;
    /// What the game gave for the stroke found (undecided when none was).
    StrokeResult played;

    /// The stroke as a stroke file's content, for the level file named levelName.
    Velora::Tidewatch::LevelStroke Stroke(const std::string& levelName) const;
};
