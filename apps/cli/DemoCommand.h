#pragma once

struct CliContext;

/// demo (a hidden example of the engine): builds a small scene, ticks it headless for 120 frames and
/// reports what happened.
int RunDemo(CliContext& context);
