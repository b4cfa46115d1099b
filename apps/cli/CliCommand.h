#pragma once

#include <string_view>

struct CliContext;

/// One command of the level tools: its name, how it is called, what it does, and the function that runs
/// it and returns the exit status.
struct CliCommand {
    std::string_view name;
    std::string_view usage;
    std::string_view summary;
    int (*run)(CliContext& context);
    /// Left out of the help (examples and developer commands).
    bool hidden = false;
};
