#pragma once

struct CliContext;

/// render LEVEL --png FILE [--stroke FILE]: writes a top-down picture of the level, and of the stroke
/// when one is given, drawn in software.
int RunRender(CliContext& context);
