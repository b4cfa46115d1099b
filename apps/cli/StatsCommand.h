#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>
#include <vector>

/// `stats [LEVELS_DIR] [--json] [--svg FILE] [--time-limit S]`: solves every level of the levels
/// database in play order and prints one row per level (swimmers, coins, rocks, obstacles, the shortest
/// three-star stroke's length, its tightest countdown margin, its detours, the solver's time and the
/// difficulty score); --svg also draws the difficulty curve. Returns 0, 1 when a level has no three-star
/// stroke, 2 on bad input.
int RunStats(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
             const std::filesystem::path& contentDir);
