#pragma once

struct CliContext;

/// validate [LEVELS_DIR] [--json]: checks the levels folder (the content's when none is named); exit
/// status 1 when anything is wrong in it, 2 when it cannot be read.
int RunValidate(CliContext& context);
