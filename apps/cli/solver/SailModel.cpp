/*
 * Turns a drawn stroke into the trail the boat follows, then into one boat sample per physics
 * step. PathOf replays the finger in small moves, lets an anchor trail behind it and smooths both
 * ends; Sail takes such a path and moves a node toward its points in turn. The node travels along
 * the exact heading, while the recorded hull direction comes from EasedHeading and may differ from
 * it.
 */
#include "apps/cli/solver/SailModel.h"

#include "apps/cli/solver/EasedHeading.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Velora::Tidewatch::Solver {

namespace {

// The game's end smoothing: a Bezier curve through five points, evaluated at five even steps.
void SmoothFive(std::vector<glm::vec2>& path, size_t first) {
    // Copied out first because the results overwrite the same five points. The caller must
    // guarantee that five points exist from first on.
    glm::vec2 control[5];
    std::copy_n(path.begin() + static_cast<std::ptrdiff_t>(first), 5, control);
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i) / 4.0f;
        glm::vec2 p[5];
        std::copy_n(control, 5, p);
        // De Casteljau's scheme: each round blends neighbours until p[0] is the curve point. At t
        // = 0 and t = 1 that is the first and last control point, so the path's ends stay put.
        for (int j = 4; j >= 1; --j)
            for (int k = 0; k < j; ++k)
                p[k] = (1.0f - t) * p[k] + t * p[k + 1];
        path[first + static_cast<size_t>(i)] = p[0];
    }
}

} // namespace

std::vector<glm::vec2> SailModel::PathOf(const std::vector<glm::vec2>& stroke, const SolverModel& model) {
    std::vector<glm::vec2> trail;
    if (stroke.empty())
        return trail;
    glm::vec2 anchor = stroke.front();
    glm::vec2 lastSample = stroke.front();
    trail.push_back(anchor);
    auto sample = [&](glm::vec2 finger) {
        // A rejected move leaves lastSample alone, so short moves add up: two moves of 0.25 give
        // one sample at 0.5.
        if (glm::distance(finger, lastSample) <= model.minSampleDistance)
            return;
        // Halving the gap makes the trail end short of the finger. A straight stroke of length 1
        // has three moves of 0.333, taking the anchor to 0.167, 0.417 and 0.708.
        anchor += (finger - anchor) * 0.5f;
        lastSample = finger;
        if (glm::distance(anchor, trail.back()) > model.minVertexDistance)
            trail.push_back(anchor);
    };
    for (size_t i = 1; i < stroke.size(); ++i) {
        const glm::vec2 from = stroke[i - 1];
        const glm::vec2 to = stroke[i];
        const int moves = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / model.drawStep)));
        for (int m = 1; m <= moves; ++m)
            sample(from + (to - from) * (static_cast<float>(m) / static_cast<float>(moves)));
    }
    // With at least 13 points the first five and the last five cannot overlap.
    if (trail.size() > 12) {
        SmoothFive(trail, 0);
        SmoothFive(trail, trail.size() - 5);
    }
    return trail;
}

std::vector<SailModel::Sample> SailModel::Sail(const std::vector<glm::vec2>& path, const SolverModel& model) {
    std::vector<Sample> samples;
    if (path.size() < 3)
        return samples;
    glm::vec2 node = path[0];
    // The tiny offset keeps normalize from dividing by zero when the first two points coincide.
    glm::vec2 heading = glm::normalize(path[1] - path[0] + glm::vec2(0.0f, 1e-6f));
    EasedHeading facing(heading);
    samples.push_back({node, facing.Facing()});
    const float advance = model.boatSpeed * model.physicsStep;
    size_t next = 1;
    // A path cannot take longer than its length allows, plus one step per point for the turns.
    float length = 0.0f;
    for (size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1], path[i]);
    const size_t limit = static_cast<size_t>(length / advance) + 4 * path.size() + 10;
    while (samples.size() < limit) {
        // At most one point is passed per step. By default a step covers 0.06, well under the
        // arrival distance of 0.2, so the boat cannot jump over a point unnoticed.
        if (glm::distance(node, path[next]) < model.arrivalDistance) {
            ++next;
            if (next == path.size())
                break;
        }
        const glm::vec2 d = path[next] - node;
        const float dl = glm::length(d);
        // When the node sits on the point there is no direction to take, so the previous heading
        // is kept.
        if (dl > 1e-5f)
            heading = d / dl;
        node += heading * advance;
        facing.Step(heading);
        samples.push_back({node, facing.Facing()});
    }
    return samples;
}

} // namespace Velora::Tidewatch::Solver
