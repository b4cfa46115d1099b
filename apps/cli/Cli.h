#pragma once

#include <ostream>
#include <span>
#include <string_view>

/// The level tools' command line: global options, then a command and its arguments. Returns the exit
/// status (ExitStatus).
int RunCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
