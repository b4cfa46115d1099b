#pragma once

#include "apps/cli/solver/SolverModel.h"

#include <glm/vec2.hpp>
#include <vector>

namespace Velora::Tidewatch::Solver {

/// How a stroke becomes the boat's motion: the finger's samples, the trail that follows them half way
/// (so the recorded line lags the finger and rounds its corners), the smoothed ends, and the boat
/// sailing the result one physics step at a time.
class SailModel {
public:
    /// The boat at one physics step after the release.
    struct Sample {
        glm::vec2 position;
        /// The way the hull (and its trigger volume) faces, easing toward the heading.
        glm::vec2 heading;
    };

    /// The path the boat is handed for a stroke drawn from its first point (the start marker).
    static std::vector<glm::vec2> PathOf(const std::vector<glm::vec2>& stroke, const SolverModel& model);
    /// The boat's place at each physics step until it reaches the end of path (the first sample is the
    /// place where it starts).
    static std::vector<Sample> Sail(const std::vector<glm::vec2>& path, const SolverModel& model);
};

} // namespace Velora::Tidewatch::Solver
