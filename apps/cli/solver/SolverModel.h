#pragma once

#include <glm/vec2.hpp>

namespace Velora::Tidewatch::Solver {

/// What the solver assumes of the game: sizes of the things the boat meets, speeds, the finger's drawing
/// and the play area. Sizes mirror the content's templates; the runner confirms every stroke anyway.
struct SolverModel {
    /// The boat node's speed: 0.3 of `movementSpeed` a second.
    float boatSpeed = 3.0f;
    /// A path point counts as reached this close (`movementSpeed` x the physics step).
    float arrivalDistance = 0.2f;
    /// The physics step and the frame the countdowns tick in.
    float physicsStep = 0.02f;
    float frameTime = 1.0f / 60.0f;
    /// Half extents of the boat's trigger volume (across, along).
    glm::vec2 boatHalfSize{0.35f, 0.7f};
    /// Half extents of a moving obstacle's hull (across, along).
    glm::vec2 obstacleHalfSize{0.4f, 0.9f};
    float swimmerRadius = 0.35f;
    float coinRadius = 0.225f;
    /// A rock's radius at scale 1 (the collider grows with the largest scale axis).
    float rockRadius = 0.5f;
    /// Spacing of the generated obstacle routes.
    float obstaclePointsOffset = 0.5f;
    /// The finger moves this far a frame; a sample is used only farther than minSampleDistance from the
    /// last used one; the trail keeps a position once the anchor moved minVertexDistance.
    float drawStep = 0.4f;
    float minSampleDistance = 0.3f;
    float minVertexDistance = 0.1f;
    /// Where stroke points may lie (x, z).
    glm::vec2 areaMin{-5.8f, -9.8f};
    glm::vec2 areaMax{5.8f, 9.8f};
    /// Time a swimmer must be reached before its countdown ends, to cover frame rounding.
    float deadlineSafety = 0.1f;
    /// Room the solver keeps between the boat's box and a hazard in its own model.
    float hazardSafety = 0.12f;
};

} // namespace Velora::Tidewatch::Solver
