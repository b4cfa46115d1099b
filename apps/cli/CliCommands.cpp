/*
 * Holds the one table that both the help text and the lookup in RunCli walk. A row ties a
 * command's name, usage and summary to the function that runs it, in the field order of
 * CliCommand, so adding a row is enough to make a command callable and listed.
 */
#include "apps/cli/CliCommands.h"

#include "apps/cli/DemoCommand.h"
#include "apps/cli/LevelsCommand.h"
#include "apps/cli/PlayCommand.h"
#include "apps/cli/RenderCommand.h"
#include "apps/cli/SolveCommand.h"
#include "apps/cli/StatsCommand.h"
#include "apps/cli/ValidateCommand.h"

std::span<const CliCommand> CliCommands() {
    // Static because the returned span only points at the array and must stay valid after the
    // call. Names have to be unique, since RunCli runs the first match.
    static const CliCommand commands[] = {
        {"validate", "validate [LEVELS_DIR] [--json]",
         "check every level file, the levels database and the proofs; each error names its file and field",
         &RunValidate},
        {"play", "play LEVEL --stroke FILE [--json] [--expect-stars N]",
         "play a stroke file on a level through the game, headless, and report the outcome", &RunPlay},
        {"render", "render LEVEL --png FILE [--stroke FILE]",
         "draw a top-down picture of a level (and a stroke) to a PNG file", &RunRender},
        {"solve", "solve LEVEL [--time-limit S] [--out FILE] [--json]",
         "search a level for a three-star stroke, confirm it in the game, write it as a stroke file",
         &RunSolve},
        {"stats", "stats [LEVELS_DIR] [--json] [--svg FILE] [--time-limit S]",
         "solve every level in play order and rate its difficulty; --svg draws the difficulty curve",
         &RunStats},
        {"levels", "levels [--json]", "list the levels in play order", &RunLevels},
        {"demo", "demo", "tick a small scene headless for 120 frames and print what happened", &RunDemo,
         true},
    };
    return commands;
}
