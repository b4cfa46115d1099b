#pragma once

struct CliContext;

/// stats [LEVELS_DIR] [--json] [--svg FILE] [--time-limit S]: solves every level of the levels database
/// in play order and prints one row per level (swimmers, coins, rocks, obstacles, the shortest
/// three-star stroke's length, its tightest countdown margin, its detours, the solver's time and the
/// difficulty score); --svg also draws the difficulty curve. Exit status 1 when a level has no
/// three-star stroke.
int RunStats(CliContext& context);
