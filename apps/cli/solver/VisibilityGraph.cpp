/*
 * Finds short ways around round-ended bands by linking points placed just outside them. The
 * constructor drops unusable corners and stores the length of every clear line between the rest,
 * so each query only has to connect its own two ends and run Dijkstra. Every line test goes
 * through Clear, which measures the line against each band. Inside names the band that holds an
 * end, and Clear relaxes that band so a way can leave or enter it.
 */
#include "apps/cli/solver/VisibilityGraph.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <numbers>

namespace Velora::Tidewatch::Solver {

namespace {

constexpr int CORNERS_PER_END = 12;
// Slack in the radius tests, so that a line just grazing an outline is not rejected by float
// rounding.
constexpr float TOLERANCE = 1e-3f;
constexpr float NO_EDGE = std::numeric_limits<float>::infinity();

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool SegmentsCross(glm::vec2 p, glm::vec2 p2, glm::vec2 q, glm::vec2 q2) {
    const glm::vec2 r = p2 - p;
    const glm::vec2 s = q2 - q;
    const float denominator = Cross(r, s);
    // Parallel segments have no single crossing point. SegmentsDistance still gets 0 for
    // overlapping ones, because an end of one then lies on the other.
    if (std::abs(denominator) < 1e-9f)
        return false;
    // t and u are the fractions along each segment where the two lines cross; both must lie in 0
    // to 1 for the segments themselves to cross.
    const float t = Cross(q - p, s) / denominator;
    const float u = Cross(q - p, r) / denominator;
    return t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f;
}

float SegmentsDistance(glm::vec2 p, glm::vec2 p2, glm::vec2 q, glm::vec2 q2) {
    if (SegmentsCross(p, p2, q, q2))
        return 0.0f;
    // Segments that do not cross are closest at an end of one of them, so four point distances are
    // enough.
    return std::min({VisibilityGraph::SegmentDistance(p, q, q2), VisibilityGraph::SegmentDistance(p2, q, q2),
                     VisibilityGraph::SegmentDistance(q, p, p2),
                     VisibilityGraph::SegmentDistance(q2, p, p2)});
}

} // namespace

float VisibilityGraph::SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // Clamping keeps the nearest point on the segment. When a equals b the length is zero, and t =
    // 0 avoids the division.
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

VisibilityGraph::VisibilityGraph(std::vector<Capsule> blockedBands, glm::vec2 areaMin, glm::vec2 areaMax)
    : blocked(std::move(blockedBands)) {
    // Corners of a polygon drawn around each end, its sides touching the band's outline.
    const float grow = 1.0f / std::cos(std::numbers::pi_v<float> / CORNERS_PER_END) + 0.01f;
    for (const Capsule& band : blocked)
        for (const glm::vec2 end : {band.a, band.b}) {
            for (int k = 0; k < CORNERS_PER_END; ++k) {
                const float angle =
                    2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / CORNERS_PER_END;
                // Corners sit at about 1.045 times the radius. The middle of a side between two
                // neighbours is then cos(15°) times that, about 1.01, so a way can follow the
                // outline without cutting into the band.
                const glm::vec2 corner =
                    end + band.radius * grow * glm::vec2(std::cos(angle), std::sin(angle));
                if (glm::any(glm::lessThan(corner, areaMin)) || glm::any(glm::greaterThan(corner, areaMax)))
                    continue;
                // A corner swallowed by another band could not be passed through.
                if (Inside(corner) >= 0)
                    continue;
                corners.push_back(corner);
            }
            // A disc has only one end; a second round would duplicate its corners.
            if (band.a == band.b)
                break;
        }
    // Infinity marks pairs that do not see each other. The table is symmetric, so each pair is
    // tested once.
    cornerEdges.assign(corners.size(), std::vector<float>(corners.size(), NO_EDGE));
    for (size_t i = 0; i < corners.size(); ++i)
        for (size_t j = i + 1; j < corners.size(); ++j)
            if (Clear(corners[i], corners[j], -1, -1))
                cornerEdges[i][j] = cornerEdges[j][i] = glm::distance(corners[i], corners[j]);
}

int VisibilityGraph::Inside(glm::vec2 p) const {
    for (size_t i = 0; i < blocked.size(); ++i)
        if (SegmentDistance(p, blocked[i].a, blocked[i].b) < blocked[i].radius - TOLERANCE)
            return static_cast<int>(i);
    return -1;
}

bool VisibilityGraph::Clear(glm::vec2 from, glm::vec2 to, int skipA, int skipB) const {
    for (size_t i = 0; i < blocked.size(); ++i) {
        const int index = static_cast<int>(i);
        float radius = blocked[i].radius;
        if (index == skipA || index == skipB) {
            // An end inside the core itself (a coin against a rock) lets the way come as close as that end.
            const float ends = std::min(SegmentDistance(from, blocked[i].a, blocked[i].b),
                                        SegmentDistance(to, blocked[i].a, blocked[i].b));
            // With core 0.6, an end 0.8 from the segment leaves the limit at 0.6, while an end at
            // 0.4 lowers it to 0.4; otherwise that end itself would fail the test.
            radius = std::min(blocked[i].core, ends);
        }
        if (SegmentsDistance(from, to, blocked[i].a, blocked[i].b) < radius - TOLERANCE)
            return false;
    }
    return true;
}

bool VisibilityGraph::Sees(glm::vec2 from, glm::vec2 to) const {
    return Clear(from, to, Inside(from), Inside(to));
}

std::vector<glm::vec2> VisibilityGraph::ShortestPath(glm::vec2 from, glm::vec2 to) const {
    const int skipFrom = Inside(from);
    const int skipTo = Inside(to);
    if (Clear(from, to, skipFrom, skipTo))
        return {from, to};
    // Dijkstra over the corners; node n is the start, n + 1 the goal.
    const size_t n = corners.size();
    std::vector<float> fromStart(n), toGoal(n);
    for (size_t i = 0; i < n; ++i) {
        // Only the band holding the start, or the goal, is relaxed, and only on the leg touching
        // that end. Legs between corners keep the full radius.
        fromStart[i] = Clear(from, corners[i], skipFrom, -1) ? glm::distance(from, corners[i]) : NO_EDGE;
        toGoal[i] = Clear(corners[i], to, -1, skipTo) ? glm::distance(corners[i], to) : NO_EDGE;
    }
    // Seeded with the direct legs from the start, so previous = -1 means the corner is reached
    // straight from there.
    std::vector<float> best(fromStart);
    std::vector<int> previous(n, -1);
    std::vector<bool> done(n, false);
    float bestTotal = NO_EDGE;
    int last = -1;
    for (;;) {
        int u = -1;
        for (size_t i = 0; i < n; ++i)
            if (!done[i] && best[i] < NO_EDGE && (u < 0 || best[i] < best[static_cast<size_t>(u)]))
                u = static_cast<int>(i);
        // Corners are settled in order of distance and the leg to the goal cannot be negative, so
        // once the nearest open corner is no closer than bestTotal nothing can improve it.
        if (u < 0 || best[static_cast<size_t>(u)] >= bestTotal)
            break;
        const size_t uu = static_cast<size_t>(u);
        done[uu] = true;
        if (best[uu] + toGoal[uu] < bestTotal) {
            bestTotal = best[uu] + toGoal[uu];
            last = u;
        }
        for (size_t v = 0; v < n; ++v)
            if (!done[v] && cornerEdges[uu][v] < NO_EDGE && best[uu] + cornerEdges[uu][v] < best[v]) {
                best[v] = best[uu] + cornerEdges[uu][v];
                previous[v] = u;
            }
    }
    if (last < 0)
        return {};
    // Collected from the goal back along previous, then reversed.
    std::vector<glm::vec2> path{to};
    for (int c = last; c >= 0; c = previous[static_cast<size_t>(c)])
        path.push_back(corners[static_cast<size_t>(c)]);
    path.push_back(from);
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace Velora::Tidewatch::Solver
