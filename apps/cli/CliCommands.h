#pragma once

#include "apps/cli/CliCommand.h"

#include <span>

/// Every command of the level tools, in the order the help lists them. One file per command; a new
/// command is one line in CliCommands.cpp.
std::span<const CliCommand> CliCommands();
