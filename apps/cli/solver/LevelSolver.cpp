/*
 * Finds a stroke by going from coarse to exact. For each clearance, Route builds a visibility
 * graph, gets target orders that meet the countdowns, joins the ways between targets into strokes
 * and sails them on the model, with OffRock and Detour altering those that meet a hazard. Run then
 * sorts the survivors by length and passes them to the confirm callback until one holds. Obstacle
 * motion is computed once, in the constructor, and shared by the model runs. The clock is looked
 * at between these stages, so one long stage can run past timeLimit.
 */
#include "apps/cli/solver/LevelSolver.h"

#include "apps/cli/solver/ObstacleTrack.h"
#include "apps/cli/solver/OrderSearch.h"
#include "apps/cli/solver/SailCheck.h"
#include "apps/cli/solver/SailModel.h"
#include "apps/cli/solver/SolverScene.h"
#include "apps/cli/solver/VisibilityGraph.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <numbers>

namespace Velora::Tidewatch::Solver {

namespace {

using Clock = std::chrono::steady_clock;
using Stroke = std::vector<glm::vec2>;

// Room kept around hazards in the graph, tried from the tightest; each step covers strokes whose
// rounded corners clip a rock.
constexpr float CLEARANCES[] = {0.2f, 0.4f, 0.7f};
// How far the stroke runs on past the last target, so that the lagging trail still reaches it.
constexpr float RUN_OUT = 0.9f;
// Beam search of detours: depth (points added), kept strokes per depth.
constexpr int DETOUR_DEPTH = 3;
constexpr int DETOUR_BEAM = 6;
// Sideways shift of a point added at a leg's middle: on a leg of 4, a shift of 1.2 gives 2 *
// sqrt(4 + 1.44) = 4.66, so the boat has 0.66 more to sail and comes later.
constexpr float DELAY_OFFSETS[] = {0.4f, 0.8f, 1.2f, 1.8f, 2.5f};
constexpr float AROUND_OFFSETS[] = {1.2f, 1.8f, 2.6f};
// Stroke candidates kept per routing before they go to confirm.
constexpr int CANDIDATES_PER_ROUTING = 4;

float Length(const Stroke& stroke) {
    float length = 0.0f;
    for (size_t i = 1; i < stroke.size(); ++i)
        length += glm::distance(stroke[i - 1], stroke[i]);
    return length;
}

// Unit vector a quarter turn from v; a leg without length has no side, so a fixed one avoids
// dividing by zero.
glm::vec2 Across(glm::vec2 v) {
    const float l = glm::length(v);
    return l > 1e-6f ? glm::vec2(-v.y, v.x) / l : glm::vec2(1.0f, 0.0f);
}

glm::vec2 Rotate(glm::vec2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

struct Candidate {
    Stroke stroke;
    float length;
    float margin;
    int detours;
    std::vector<int> order;
    bool offRoutes;
};

// One search over one level, meant for a single Run: the clock starts in the constructor, so
// building the tracks counts against the time limit too.
class Search {
public:
    Search(const Level& level, const LevelSolver::Options& options)
        : options(options), model(options.model), scene(SolverScene::FromLevel(level, model)),
          started(Clock::now()) {
        float longest = 0.0f;
        for (const SolverScene::Swimmer& swimmer : scene.swimmers)
            longest = std::max(longest, swimmer.deadline);
        // Enough steps for any stroke the area holds.
        const int steps = static_cast<int>((longest + 60.0f) / model.physicsStep);
        // The steps cover the longest countdown and 60 s more: 20 s at a physics step of 0.02
        // gives about 4000 entries per track.
        for (const SolverScene::Obstacle& obstacle : scene.obstacles)
            tracks.emplace_back(obstacle, model.physicsStep, steps);
        // Swimmers go in before coins, and targets and deadlines grow together, so one index
        // serves both and gives the numbering in Result::order.
        for (const SolverScene::Swimmer& swimmer : scene.swimmers) {
            targets.push_back(swimmer.position);
            deadlines.push_back(swimmer.deadline - model.deadlineSafety);
        }
        for (const glm::vec2& coin : scene.coins) {
            targets.push_back(coin);
            deadlines.push_back(std::numeric_limits<float>::infinity());
        }
    }

    LevelSolver::Result Run() {
        LevelSolver::Result result;
        result.reason = "no order of swimmers and coins meets the countdowns";
        for (const float clearance : CLEARANCES) {
            std::vector<Candidate> candidates;
            // Shared by both routings of this clearance, so the second does not try orders already
            // longer than a stroke from the first.
            float shortest = std::numeric_limits<float>::infinity();
            for (const bool offRoutes : {false, true}) {
                if (offRoutes && scene.obstacles.empty())
                    continue;
                Route(clearance, offRoutes, candidates, shortest);
                if (OutOfTime())
                    break;
            }
            // Shortest first, so that the first candidate to be confirmed is also the shortest
            // that can be; wider clearances are not tried after it.
            std::sort(candidates.begin(), candidates.end(),
                      [](const Candidate& a, const Candidate& b) { return a.length < b.length; });
            for (const Candidate& candidate : candidates) {
                if (OutOfTime() || result.confirmRuns >= options.confirmLimit)
                    break;
                if (!Confirmed(candidate.stroke, result))
                    continue;
                result.found = true;
                result.stroke = candidate.stroke;
                result.length = candidate.length;
                result.tightestMargin = candidate.margin;
                result.detours = candidate.detours;
                result.order = candidate.order;
                result.offRoutes = candidate.offRoutes;
                result.reason = "";
                return Finish(result);
            }
            // anyOrder tells a level whose countdowns admit no order from one where orders existed
            // but their strokes failed.
            if (!candidates.empty())
                result.reason = "no stroke the solver found was confirmed by the game";
            else if (anyOrder)
                result.reason = "every route found meets a rock or an obstacle, or misses a countdown";
            if (OutOfTime()) {
                result.reason = "out of time";
                break;
            }
        }
        return Finish(result);
    }

private:
    LevelSolver::Result& Finish(LevelSolver::Result& result) {
        result.modelRuns = modelRuns;
        result.seconds = Elapsed();
        return result;
    }

    float Elapsed() const { return std::chrono::duration<float>(Clock::now() - started).count(); }
    bool OutOfTime() const { return Elapsed() > options.timeLimit; }

    bool Confirmed(const Stroke& stroke, LevelSolver::Result& result) {
        if (!options.confirm)
            return true;
        const Clock::time_point before = Clock::now();
        const bool ok = options.confirm(stroke);
        result.confirmSeconds += std::chrono::duration<float>(Clock::now() - before).count();
        ++result.confirmRuns;
        return ok;
    }

    // Turns the stroke into a path, sails the path on the model and tests the outcome against the
    // scene and the obstacle tracks.
    SailCheck Check(const Stroke& stroke) {
        ++modelRuns;
        return SailCheck::Run(SailModel::Sail(SailModel::PathOf(stroke, model), model), scene, tracks, model);
    }

    bool InArea(glm::vec2 p) const {
        return !glm::any(glm::lessThan(p, model.areaMin)) && !glm::any(glm::greaterThan(p, model.areaMax));
    }

    VisibilityGraph Graph(float clearance, bool offRoutes) const {
        // The boat's box swings through its half diagonal while it turns.
        const float boatReach = glm::length(model.boatHalfSize);
        // Rock capsules have both ends in one place, which makes them discs. With rock radius 0.5,
        // a boat half size of 0.3 by 0.4 (half diagonal 0.5), clearance 0.2 and hazardSafety 0.05,
        // the radii are 0.5 + 0.5 + 0.2 = 1.2 for ordinary ways and 0.5 + 0.3 + 0.05 = 0.85 for
        // the straight run to a target.
        std::vector<VisibilityGraph::Capsule> blocked;
        // A target close to a rock is sailed to straight, as long as the boat's side stays off the rock.
        for (const SolverScene::Rock& rock : scene.rocks)
            blocked.push_back({rock.position, rock.position, rock.radius + boatReach + clearance,
                               rock.radius + model.boatHalfSize.x + model.hazardSafety});
        // This routing blocks the ground an obstacle's route covers, whatever the timing.
        // Otherwise obstacles are left out of the graph and dealt with by timing, in Check and
        // Detour.
        if (offRoutes) {
            const float band = model.obstacleHalfSize.y + model.boatHalfSize.x + clearance;
            for (const SolverScene::Obstacle& obstacle : scene.obstacles) {
                if (obstacle.route.empty())
                    continue;
                if (obstacle.circle) {
                    // The mean of the nodes is the centre if they are spread evenly round the
                    // circle; the disc blocks the inside as well.
                    glm::vec2 centre(0.0f);
                    for (const glm::vec2& p : obstacle.route)
                        centre += p;
                    centre /= static_cast<float>(obstacle.route.size());
                    const float radius = glm::distance(centre, obstacle.route[0]);
                    blocked.push_back({centre, centre, radius + band});
                } else {
                    // The first node is nearest to itself, so lo is the route's start and hi the
                    // node farthest from it: nodes at 0, 4 and 2 along a line block 0 to 4.
                    auto [lo, hi] = std::minmax_element(
                        obstacle.route.begin(), obstacle.route.end(), [&](glm::vec2 a, glm::vec2 b) {
                            return glm::distance(a, obstacle.route[0]) < glm::distance(b, obstacle.route[0]);
                        });
                    blocked.push_back({*lo, *hi, band});
                }
            }
        }
        return VisibilityGraph(std::move(blocked), model.areaMin, model.areaMax);
    }

    // Adds the strokes of the shortest orders on one routing to candidates; orders whose ways are longer
    // than the shortest stroke found so far are not tried.
    void Route(float clearance, bool offRoutes, std::vector<Candidate>& candidates, float& shortest) {
        const VisibilityGraph graph = Graph(clearance, offRoutes);
        const size_t n = targets.size();
        // Place 0 is the start and target i is place i + 1; the tables and the joining loop below
        // rely on this shift.
        std::vector<glm::vec2> places{scene.start};
        places.insert(places.end(), targets.begin(), targets.end());
        const float inf = std::numeric_limits<float>::infinity();
        // Infinity marks a pair without a way. Column 0 stays infinite, as no way leads back to
        // the start.
        std::vector<std::vector<float>> distances(n + 1, std::vector<float>(n + 1, inf));
        std::vector<std::vector<Stroke>> ways(n + 1, std::vector<Stroke>(n + 1));
        for (size_t i = 0; i <= n; ++i)
            for (size_t j = 1; j <= n; ++j) {
                if (i == j)
                    continue;
                ways[i][j] = graph.ShortestPath(places[i], places[j]);
                if (!ways[i][j].empty())
                    distances[i][j] = Length(ways[i][j]);
            }
        // Head on, the boat meets a swimmer this far before its centre.
        const float lead = model.boatHalfSize.y + model.swimmerRadius;
        const std::vector<std::vector<int>> orders =
            OrderSearch::Shortest(distances, deadlines, model.boatSpeed, lead, options.ordersPerRouting);
        anyOrder = anyOrder || !orders.empty();
        int kept = 0;
        for (const std::vector<int>& order : orders) {
            // kept counts strokes that passed, so failed orders do not use up the quota.
            if (kept >= CANDIDATES_PER_ROUTING || OutOfTime())
                break;
            Stroke stroke{scene.start};
            size_t from = 0;
            for (int target : order) {
                // Each way starts where the previous one ended, so skipping its first point avoids
                // a doubled one. This needs a non-empty way for each leg of the order.
                const Stroke& way = ways[from][static_cast<size_t>(target) + 1];
                stroke.insert(stroke.end(), way.begin() + 1, way.end());
                from = static_cast<size_t>(target) + 1;
            }
            // The orders come shortest first, and detours only add length.
            if (Length(stroke) >= shortest)
                break;
            // The run-out goes first: when it continues straight on, Straighten can then drop the
            // last target as a point in the middle of a line.
            AddRunOut(stroke, graph);
            Straighten(stroke);
            SailCheck check = Check(stroke);
            // Counts the points Detour adds; those from OffRock are not included.
            int detours = 0;
            // Rocks come before obstacles because a stroke moved off a rock may then meet an
            // obstacle, which Detour can still fix.
            if (check.hazard == SailCheck::Hazard::Rock)
                std::tie(stroke, check) = OffRock(stroke, check);
            if (!check.ThreeStars() && check.hazard == SailCheck::Hazard::Obstacle)
                std::tie(stroke, check, detours) = Detour(stroke, check);
            if (!check.ThreeStars())
                continue;
            candidates.push_back({stroke, Length(stroke), check.tightestMargin, detours, order, offRoutes});
            shortest = std::min(shortest, candidates.back().length);
            ++kept;
        }
    }

    // Drops points that lie on the straight line between their neighbours (targets in a row), so that a
    // straight stroke is written as its two ends.
    static void Straighten(Stroke& stroke) {
        // Needs at least one point. Each point is measured against the last one kept: in (0, 0),
        // (2, 0), (5, 0) the middle point has a dot product of 2 * 3 = 6 and distance 0, so it
        // goes.
        Stroke kept{stroke.front()};
        for (size_t i = 1; i + 1 < stroke.size(); ++i) {
            const glm::vec2 a = kept.back();
            const glm::vec2 b = stroke[i + 1];
            if (glm::distance(stroke[i], a) < 1e-3f)
                continue;
            const bool between = glm::dot(stroke[i] - a, b - stroke[i]) > 0.0f;
            if (!between || VisibilityGraph::SegmentDistance(stroke[i], a, b) > 0.01f)
                kept.push_back(stroke[i]);
        }
        if (stroke.size() > 1)
            kept.push_back(stroke.back());
        stroke = std::move(kept);
    }

    // Runs on past the last target along the last leg's heading, or turned aside where that is blocked.
    void AddRunOut(Stroke& stroke, const VisibilityGraph& graph) const {
        const glm::vec2 last = stroke.back();
        // The last leg that goes somewhere: targets can share a place (a coin on a swimmer).
        glm::vec2 heading(0.0f, 1.0f);
        // Starts at the second to last point, as i is lowered before the body runs. If no point
        // lies apart from the last, +z is used.
        for (size_t i = stroke.size() - 1; i-- > 0;)
            if (glm::distance(stroke[i], last) > 1e-3f) {
                heading = glm::normalize(last - stroke[i]);
                break;
            }
        // Radians, tried from straight on to about 126 degrees either side. If none fits, the
        // stroke ends at the last target.
        for (const float turn : {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.6f, -1.6f, 2.2f, -2.2f}) {
            const glm::vec2 end = last + Rotate(heading, turn) * RUN_OUT;
            if (InArea(end) && graph.Sees(last, end)) {
                stroke.push_back(end);
                return;
            }
        }
    }

    // A boat that turns on a target close to a rock swings its stern onto it: sail on through the target
    // before turning, or line up with the way out before reaching it, or keep the nearest corner farther
    // from the rock. The shortest stroke that clears the rock wins.
    std::pair<Stroke, SailCheck> OffRock(const Stroke& stroke, const SailCheck& check) {
        // Call this for a rock hazard alone: hazardIndex is used here as an index into
        // scene.rocks.
        const glm::vec2 rock = scene.rocks[static_cast<size_t>(check.hazardIndex)].position;
        // The start point must stay, and the leg into the corner needs a point before it, so the
        // search begins at 1.
        size_t nearest = 1;
        for (size_t i = 1; i < stroke.size(); ++i)
            if (glm::distance(stroke[i], check.hazardPosition) <
                glm::distance(stroke[nearest], check.hazardPosition))
                nearest = i;
        std::vector<Stroke> variants;
        const glm::vec2 corner = stroke[nearest];
        // The tiny offset keeps normalize from dividing by zero when two points coincide.
        const glm::vec2 in = glm::normalize(corner - stroke[nearest - 1] + glm::vec2(1e-6f, 0.0f));
        const bool last = nearest + 1 == stroke.size();
        const glm::vec2 out =
            last ? in : glm::normalize(stroke[nearest + 1] - corner + glm::vec2(1e-6f, 0.0f));
        const glm::vec2 away = glm::normalize(corner - rock + glm::vec2(1e-6f, 0.0f));
        const auto at = [](Stroke& s, size_t i) { return s.begin() + static_cast<std::ptrdiff_t>(i); };
        // For a boat arriving along +x at (3, 0) and leaving along +z, a reach of 0.5 adds (3.5,
        // 0) after the corner in one variant and (3, -0.5) before it in the other.
        for (const float reach : {0.5f, 1.0f, 1.6f}) {
            Stroke through = stroke;
            through.insert(at(through, nearest + 1), corner + in * reach);
            variants.push_back(std::move(through));
            Stroke lined = stroke;
            lined.insert(at(lined, nearest), corner - out * reach);
            variants.push_back(std::move(lined));
        }
        for (const float push : {0.3f, 0.6f}) {
            Stroke pushed = stroke;
            pushed[nearest] += away * push;
            variants.push_back(std::move(pushed));
        }
        // Three stars first; then a stroke that only meets a moving obstacle, which detours may fix.
        const auto rank = [](const SailCheck& c) {
            return c.ThreeStars() ? 0 : c.hazard == SailCheck::Hazard::Obstacle ? 1 : 2;
        };
        // Starts from the failed stroke, which is returned unchanged when no variant gets clear of
        // the rock.
        std::pair<Stroke, SailCheck> best{stroke, check};
        float bestLength = std::numeric_limits<float>::infinity();
        for (Stroke& variant : variants) {
            if (!std::all_of(variant.begin(), variant.end(), [this](glm::vec2 p) { return InArea(p); }))
                continue;
            SailCheck variantCheck = Check(variant);
            const int r = rank(variantCheck);
            const int bestRank = rank(best.second);
            if (r < 2 && (r < bestRank || (r == bestRank && Length(variant) < bestLength))) {
                // Measured before the variant is moved from below.
                bestLength = Length(variant);
                best = {std::move(variant), std::move(variantCheck)};
            }
        }
        return best;
    }

    // The leg the boat was on when it met the hazard.
    static size_t LegAt(const Stroke& stroke, glm::vec2 where) {
        // Picks the leg nearest to the place; on a tie the earlier one wins. For a stroke of two
        // or more points, leg + 1 is a valid index too.
        size_t leg = 0;
        float nearest = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i + 1 < stroke.size(); ++i) {
            const float d = VisibilityGraph::SegmentDistance(where, stroke[i], stroke[i + 1]);
            if (d < nearest) {
                nearest = d;
                leg = i;
            }
        }
        return leg;
    }

    // Changes the timing (the boat cannot wait, so a longer earlier leg makes it later) or the way (around
    // the obstacle's place) with points added to the stroke, a few at most.
    std::tuple<Stroke, SailCheck, int> Detour(const Stroke& original, const SailCheck& originalCheck) {
        struct Attempt {
            Stroke stroke;
            SailCheck check;
        };
        std::vector<Attempt> beam{{original, originalCheck}};
        // Each round adds one point to each attempt in the beam, so depth is also the number of
        // detours returned. An attempt yields up to 4 * 5 * 2 + 3 * 2 = 46 variants, so a later
        // round sails at most 6 * 46 = 276.
        for (int depth = 1; depth <= DETOUR_DEPTH; ++depth) {
            std::vector<Attempt> next;
            std::vector<Attempt> solved;
            for (const Attempt& attempt : beam) {
                const Stroke& stroke = attempt.stroke;
                const size_t leg = LegAt(stroke, attempt.check.hazardPosition);
                std::vector<Stroke> variants;
                // Visits the leg of the hazard and up to three before it: leg 5 gives k = 5, 4, 3,
                // 2. Adding 4 to k rather than subtracting from leg keeps the unsigned value from
                // wrapping.
                for (size_t k = leg + 1; k-- > 0 && k + 4 > leg;) {
                    const glm::vec2 middle = (stroke[k] + stroke[k + 1]) * 0.5f;
                    const glm::vec2 side = Across(stroke[k + 1] - stroke[k]);
                    for (const float offset : DELAY_OFFSETS)
                        for (const float sign : {1.0f, -1.0f}) {
                            Stroke variant = stroke;
                            variant.insert(variant.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                                           middle + side * offset * sign);
                            variants.push_back(std::move(variant));
                        }
                }
                const glm::vec2 side = Across(stroke[leg + 1] - stroke[leg]);
                for (const float offset : AROUND_OFFSETS)
                    for (const float sign : {1.0f, -1.0f}) {
                        Stroke variant = stroke;
                        variant.insert(variant.begin() + static_cast<std::ptrdiff_t>(leg) + 1,
                                       attempt.check.hazardPosition + side * offset * sign);
                        variants.push_back(std::move(variant));
                    }
                for (Stroke& variant : variants) {
                    if (!std::all_of(variant.begin(), variant.end(),
                                     [this](glm::vec2 p) { return InArea(p); }))
                        continue;
                    SailCheck check = Check(variant);
                    // An unsolved variant goes on only if an obstacle still stops it, and at a
                    // later step than before; one that hits a rock or gets no farther is dropped.
                    if (check.ThreeStars())
                        solved.push_back({std::move(variant), std::move(check)});
                    else if (check.hazard == SailCheck::Hazard::Obstacle &&
                             check.hazardStep > attempt.check.hazardStep)
                        next.push_back({std::move(variant), std::move(check)});
                }
                if (OutOfTime())
                    break;
            }
            // The first depth with a solution ends the search, even if a deeper one could be
            // shorter.
            if (!solved.empty()) {
                auto shortest =
                    std::min_element(solved.begin(), solved.end(), [](const Attempt& a, const Attempt& b) {
                        return Length(a.stroke) < Length(b.stroke);
                    });
                return {std::move(shortest->stroke), std::move(shortest->check), depth};
            }
            // Keep those that got farthest before meeting an obstacle, the shorter first.
            std::sort(next.begin(), next.end(), [](const Attempt& a, const Attempt& b) {
                if (a.check.hazardStep != b.check.hazardStep)
                    return a.check.hazardStep > b.check.hazardStep;
                return Length(a.stroke) < Length(b.stroke);
            });
            if (next.size() > DETOUR_BEAM)
                next.resize(DETOUR_BEAM);
            beam = std::move(next);
            if (beam.empty() || OutOfTime())
                break;
        }
        // The failed check goes back with the stroke, so Route's three-star test rejects it.
        return {original, originalCheck, 0};
    }

    // This and model refer to the caller's options, which must outlive the search; Solve builds
    // and runs it within one statement.
    const LevelSolver::Options& options;
    const SolverModel& model;
    // Must stay declared after model, since members are initialised in declaration order and
    // FromLevel is given it.
    SolverScene scene;
    std::vector<ObstacleTrack> tracks;
    std::vector<glm::vec2> targets;
    std::vector<float> deadlines;
    Clock::time_point started;
    int modelRuns = 0;
    bool anyOrder = false;
};

} // namespace

LevelSolver::Result LevelSolver::Solve(const Level& level, const Options& options) {
    return Search(level, options).Run();
}

} // namespace Velora::Tidewatch::Solver
