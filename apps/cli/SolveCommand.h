#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>
#include <vector>

/// `solve LEVEL [--time-limit S] [--out FILE] [--json]`: searches the level for a three-star stroke,
/// confirms it through the real game and writes it as a stroke file (by default into the solutions
/// folder beside the level). Returns 0 when found, 1 when no three-star stroke was found, 2 on bad input.
int RunSolve(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
             const std::filesystem::path& contentDir);
