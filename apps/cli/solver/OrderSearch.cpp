#include "apps/cli/solver/OrderSearch.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

namespace Velora::Tidewatch::Solver {

namespace {
// Enough for every order of nine targets; larger levels keep the best found within it.
constexpr long NODE_BUDGET = 4'000'000;
} // namespace

std::vector<std::vector<int>> OrderSearch::Shortest(const std::vector<std::vector<float>>& distances,
                                                    const std::vector<float>& deadlines, float speed,
                                                    float lead, int count) {
    const size_t n = deadlines.size();
    using Found = std::pair<float, std::vector<int>>;
    std::vector<Found> best; // a max-heap on length
    auto byLength = [](const Found& a, const Found& b) { return a.first < b.first; };
    std::vector<int> order;
    std::vector<bool> used(n, false);
    long nodes = 0;
    const float inf = std::numeric_limits<float>::infinity();

    std::function<void(size_t, float)> visit = [&](size_t last, float length) {
        if (++nodes > NODE_BUDGET)
            return;
        if (order.size() == n) {
            if (static_cast<int>(best.size()) < count) {
                best.emplace_back(length, order);
                std::push_heap(best.begin(), best.end(), byLength);
            } else if (length < best.front().first) {
                std::pop_heap(best.begin(), best.end(), byLength);
                best.back() = {length, order};
                std::push_heap(best.begin(), best.end(), byLength);
            }
            return;
        }
        const float bound = static_cast<int>(best.size()) < count ? inf : best.front().first;
        // Every target still waiting must be reachable straight from here in time, and the farthest of
        // them bounds what is left to sail.
        float farthest = 0.0f;
        for (size_t t = 0; t < n; ++t) {
            if (used[t])
                continue;
            const float d = distances[last][t + 1];
            if (d == inf || (length + d - lead) / speed > deadlines[t])
                return;
            farthest = std::max(farthest, d);
        }
        if (length + farthest >= bound)
            return;
        std::vector<size_t> next;
        for (size_t t = 0; t < n; ++t)
            if (!used[t])
                next.push_back(t);
        // Nearest first, so good orders come early and tighten the bound.
        std::sort(next.begin(), next.end(),
                  [&](size_t a, size_t b) { return distances[last][a + 1] < distances[last][b + 1]; });
        for (size_t t : next) {
            used[t] = true;
            order.push_back(static_cast<int>(t));
            visit(t + 1, length + distances[last][t + 1]);
            order.pop_back();
            used[t] = false;
        }
    };
    visit(0, 0.0f);
    std::sort_heap(best.begin(), best.end(), byLength);
    std::vector<std::vector<int>> orders;
    for (Found& found : best)
        orders.push_back(std::move(found.second));
    return orders;
}

} // namespace Velora::Tidewatch::Solver
