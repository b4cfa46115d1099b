#pragma once

#include <ostream>

/// Builds a small scene, ticks it headless for a number of frames and reports what happened.
int RunDemo(std::ostream& out, int frames);
