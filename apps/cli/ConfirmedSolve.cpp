/*
 * Solves a level and has the game confirm the answer. Run gives the solver a callback that plays a
 * stroke on the runner, and keeps the game's result beside the solver's.
 */
#include "apps/cli/ConfirmedSolve.h"

#include "apps/cli/StrokeRunner.h"

#include <glm/vec3.hpp>

namespace {
// Lays flat points on the plane of height 0, with the second coordinate as z: (1, 2) becomes (1,
// 0, 2).
std::vector<glm::vec3> World(const std::vector<glm::vec2>& stroke) {
    std::vector<glm::vec3> points;
    points.reserve(stroke.size());
    for (const glm::vec2& p : stroke)
        points.emplace_back(p.x, 0.0f, p.y);
    return points;
}
} // namespace

ConfirmedSolve ConfirmedSolve::Run(const Velora::Tidewatch::Level& level, float timeLimit,
                                   StrokeRunner& runner) {
    ConfirmedSolve solve;
    Velora::Tidewatch::Solver::LevelSolver::Options options;
    options.timeLimit = timeLimit;
    options.confirm = [&](const std::vector<glm::vec2>& stroke) {
        const std::vector<glm::vec3> points = World(stroke);
        // Each confirmation overwrites the one before, so played belongs to the latest stroke
        // tried.
        solve.played = runner.Play(level, points);
        return solve.played.ThreeStars();
    };
    solve.solution = Velora::Tidewatch::Solver::LevelSolver::Solve(level, options);
    // Without a solution, played may still hold a rejected stroke's result, so it is reset.
    if (!solve.solution.found)
        solve.played = {};
    else
        solve.solution.tightestMargin = solve.played.TightestMargin();
    return solve;
}

Velora::Tidewatch::LevelStroke ConfirmedSolve::Stroke(const std::string& levelName) const {
    return {levelName, World(solution.stroke)};
}
