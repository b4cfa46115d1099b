#pragma once

#include "apps/cli/ExitStatus.h"

#include <filesystem>
#include <ostream>
#include <string_view>
#include <vector>

/// What a command of the level tools runs with: its own arguments, the streams, and the content folder
/// asked for on the command line.
struct CliContext {
    /// The arguments after the command's name.
    std::vector<std::string_view> args;
    std::ostream& out;
    std::ostream& err;
    /// --content-dir, or empty for the folder the game would use.
    std::filesystem::path contentDir;

    /// Says on the error stream what is wrong with the command's input, and gives the status for it.
    int BadInput(std::string_view command, std::string_view problem) const {
        err << "tidewatch-cli " << command << ": " << problem << "\n";
        return ExitStatus::BAD_INPUT;
    }
};
