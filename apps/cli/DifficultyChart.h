#pragma once

#include <optional>
#include <string>
#include <vector>

/// The difficulty curve over the level numbers as an SVG document a browser opens: one point per
/// level, joined in play order, with the axes labelled; unsolved levels are marked on the axis.
struct DifficultyChart {
    /// The score of each level in play order; nothing for a level without a solution.
    static std::string Svg(const std::vector<std::optional<float>>& scores);
};
