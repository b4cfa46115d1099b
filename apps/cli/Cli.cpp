/*
 * Turns a command line into one command run and its exit status. RunCli deals with the global
 * options first, looks the next word up in the CliCommands table, and hands what follows to that
 * command in a CliContext. Help that was asked for goes to out with status OK, while a usage
 * mistake prints the problem and the same help to err with BAD_INPUT.
 */
#include "apps/cli/Cli.h"

#include "apps/cli/CliCommands.h"
#include "apps/cli/CliContext.h"
#include "apps/cli/ExitStatus.h"
#include "engine/runtime/Log.h"

#include <filesystem>
#include <string>

namespace {

void PrintUsage(std::ostream& out) {
    out << "usage: tidewatch-cli [--version] [--help] [--content-dir DIR] <command> [arguments]\n"
           "\n"
           "The level designer's tools. They read the level files the game reads (from DIR, or\n"
           "TIDEWATCH_CONTENT_DIR, or the installed or the source checkout's content folder) and run the\n"
           "game's own code headless. LEVEL is a level file name, a path to a level file, or a number in\n"
           "play order (1 for the first). Exit status: 0 done, 1 a check failed, 2 bad input.\n"
           "\n"
           "commands:\n";
    // Hidden commands are only left out of this listing. The lookup in RunCli does not test the
    // flag, so they still run by name.
    for (const CliCommand& command : CliCommands())
        if (!command.hidden)
            out << "  " << command.usage << "\n      " << command.summary << "\n";
}

int BadUsage(std::ostream& err, const std::string& problem) {
    err << "tidewatch-cli: " << problem << "\n\n";
    PrintUsage(err);
    return ExitStatus::BAD_INPUT;
}

} // namespace

int RunCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    if (args.empty())
        return BadUsage(err, "no command given");
    // Recognised only as the very first argument. After --content-dir DIR, a --version or --help
    // is looked up as a command name and refused.
    if (args[0] == "--version") {
        out << "tidewatch-cli " << TIDEWATCH_VERSION << "\n";
        return ExitStatus::OK;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        PrintUsage(out);
        return ExitStatus::OK;
    }
    std::filesystem::path contentDir;
    // Index of the command's name: 0, or 2 once --content-dir and its folder have been consumed.
    size_t next = 0;
    if (args[0] == "--content-dir") {
        if (args.size() < 2 || args[1].empty())
            return BadUsage(err, "--content-dir needs a folder");
        contentDir = args[1];
        next = 2;
    }
    // Catches --content-dir DIR with nothing after it, where both next and the size are 2, before
    // args[next] is read.
    if (next >= args.size())
        return BadUsage(err, "no command given");
    for (const CliCommand& command : CliCommands()) {
        if (command.name != args[next])
            continue;
        // The command's own arguments start one past its name: for "--content-dir D play 3", next
        // is 2 and only "3" is passed on.
        CliContext context{
            {args.begin() + static_cast<std::ptrdiff_t>(next) + 1, args.end()}, out, err, contentDir};
        // The game's own lines (saves loaded, pools made) are not the tools' output; the tools report
        // every problem themselves.
        const bool echo = Engine::Log::Echo();
        Engine::Log::SetEcho(false);
        const int status = command.run(context);
        // Puts back the earlier setting rather than plain true, so a caller that had echo off
        // keeps it off.
        Engine::Log::SetEcho(echo);
        return status;
    }
    return BadUsage(err, "unknown command \"" + std::string(args[next]) + "\"");
}
