/*
 * Reads the command line and passes the remaining arguments to the chosen command. A leading
 * --content-dir is consumed first, and next then marks where the command sits. Commands with
 * arguments of their own are dispatched before those that take none, and whatever is left over
 * ends in the usage text on the error stream with status 2.
 */
#include "apps/cli/Demo.h"
#include "apps/cli/LevelList.h"
#include "apps/cli/SolveCommand.h"
#include "apps/cli/StatsCommand.h"

#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

void PrintUsage(std::ostream& out) {
    out << "usage: tidewatch-cli [--version] [--help] [--content-dir DIR] <command>\n"
           "\n"
           "commands:\n"
           "  demo    build a small scene, tick 120 frames headless and print what happened\n"
           "  levels  list the levels in play order, from the content folder the game uses (DIR, or\n"
           "          TIDEWATCH_CONTENT_DIR, or the installed or the source checkout's one)\n"
           "  solve LEVEL [--time-limit S] [--out FILE] [--json]\n"
           "          search the level (a file, or a name in the content's levels folder) for a three-star\n"
           "          stroke, confirm it in the game and write it as a stroke file (default: the solutions\n"
           "          folder beside the level); exit status 1 when none is found\n"
           "  stats [LEVELS_DIR] [--json] [--svg FILE] [--time-limit S]\n"
           "          solve every level in play order: swimmers, coins, rocks, obstacles, the shortest\n"
           "          three-star stroke's length, its tightest countdown margin, detours, the solver's time\n"
           "          and a difficulty score; --svg draws the difficulty curve\n";
}

// Echoes the whole argument list, not just the part that failed, and returns the status main exits
// with.
int Unknown(const std::vector<std::string_view>& args) {
    std::cerr << "tidewatch-cli: unknown arguments:";
    for (std::string_view arg : args)
        std::cerr << " " << arg;
    std::cerr << "\n\n";
    PrintUsage(std::cerr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) {
        PrintUsage(std::cerr);
        return 2;
    }
    if (args[0] == "--version") {
        std::cout << "tidewatch-cli " << TIDEWATCH_VERSION << "\n";
        return 0;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        PrintUsage(std::cout);
        return 0;
    }
    std::filesystem::path contentDir;
    // Index of the command: 0 without --content-dir, 2 after it, so "--content-dir X levels" has
    // its command at args[2].
    size_t next = 0;
    if (args[0] == "--content-dir") {
        // An empty folder name is refused because an empty contentDir is what the commands get
        // when the option is not given.
        if (args.size() < 2 || args[1].empty())
            return Unknown(args);
        contentDir = args[1];
        next = 2;
    }
    // With --content-dir and no command, the size equals next and args[next] would lie past the
    // end.
    if (args.size() > next) {
        const std::vector<std::string_view> rest(args.begin() + static_cast<std::ptrdiff_t>(next) + 1,
                                                 args.end());
        if (args[next] == "solve")
            return RunSolve(rest, std::cout, std::cerr, contentDir);
        if (args[next] == "stats")
            return RunStats(rest, std::cout, std::cerr, contentDir);
    }
    // demo and levels take no arguments, so the command must come last; this also makes args[next]
    // valid below.
    if (args.size() != next + 1)
        return Unknown(args);
    if (args[next] == "demo")
        return RunDemo(std::cout, 120);
    if (args[next] == "levels")
        return ListLevels(std::cout, std::cerr, contentDir);
    return Unknown(args);
}
