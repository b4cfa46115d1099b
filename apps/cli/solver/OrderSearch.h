#pragma once

#include <vector>

namespace Velora::Tidewatch::Solver {

/// The shortest orders in which to visit every target from the start, each reached before its deadline
/// at the boat's speed: a depth-first search with the deadlines and the best orders found so far as
/// bounds.
class OrderSearch {
public:
    /// distances: (targets + 1) square, index 0 the start; deadlines: seconds per target (infinity for
    /// coins); lead: distance before a target at which the boat already reaches it.
    static std::vector<std::vector<int>> Shortest(const std::vector<std::vector<float>>& distances,
                                                  const std::vector<float>& deadlines, float speed,
                                                  float lead, int count);
};

} // namespace Velora::Tidewatch::Solver
