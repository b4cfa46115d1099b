#pragma once

struct CliContext;

/// play LEVEL --stroke FILE [--json] [--expect-stars N]: plays the stroke file on the level through the
/// game, headless, and reports the outcome; exit status 1 when it earned fewer stars than expected.
int RunPlay(CliContext& context);
