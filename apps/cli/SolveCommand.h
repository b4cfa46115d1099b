#pragma once

struct CliContext;

/// solve LEVEL [--time-limit S] [--out FILE] [--json]: searches the level for a three-star stroke,
/// confirms it through the real game and writes it as a stroke file (by default into the solutions
/// folder beside the level). Exit status 1 when no three-star stroke was found.
int RunSolve(CliContext& context);
