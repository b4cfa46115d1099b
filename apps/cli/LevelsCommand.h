#pragma once

struct CliContext;

/// levels [--json]: the levels in play order, with what each holds.
int RunLevels(CliContext& context);
