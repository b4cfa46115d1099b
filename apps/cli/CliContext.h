#pragma once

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
};
