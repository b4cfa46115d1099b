#pragma once

#include "apps/cli/solver/SolverModel.h"
#include "game/levels/Level.h"

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

namespace Velora::Tidewatch::Solver {

/// Searches a level for a stroke that earns three stars: the order of swimmers and coins under their
/// countdowns, the ways between them around rocks and obstacle routes, the timing against the moving
/// obstacles sailed step by step, detours where the timing fails, and each stroke it settles on
/// confirmed by a caller-given run of the real game.
class LevelSolver {
public:
    /// Plays a stroke (world points x, z) through the game; true when it gives three stars.
    using Confirm = std::function<bool(const std::vector<glm::vec2>& stroke)>;

    struct Options {
        /// Wall-clock seconds the search may take.
        float timeLimit = 30.0f;
        /// When empty, strokes are taken on the solver's own model alone.
        Confirm confirm;
        SolverModel model;
        /// Orders of targets tried per way of routing.
        int ordersPerRouting = 48;
        /// Strokes handed to confirm before giving up.
        int confirmLimit = 16;
    };

    struct Result {
        bool found = false;
        /// The stroke, from the start point to just past the last target.
        std::vector<glm::vec2> stroke;
        /// Length of the stroke's polyline.
        float length = 0.0f;
        /// Smallest countdown left when a swimmer is reached, seconds, in the solver's model.
        float tightestMargin = 0.0f;
        /// Points added to the shortest ways to dodge moving obstacles.
        int detours = 0;
        /// Target order: swimmers first numbered 0.., then coins numbered after them.
        std::vector<int> order;
        /// Whether the ways keep off the obstacles' routes altogether.
        bool offRoutes = false;
        /// Wall-clock seconds: the whole search, and the part spent in confirm.
        float seconds = 0.0f;
        float confirmSeconds = 0.0f;
        /// Strokes checked on the model, and handed to confirm.
        int modelRuns = 0;
        int confirmRuns = 0;
        /// Why nothing was found, when nothing was.
        const char* reason = "";
    };

    static Result Solve(const Level& level, const Options& options);
};

} // namespace Velora::Tidewatch::Solver
