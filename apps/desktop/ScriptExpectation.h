#pragma once

/// What a script expects of the level at the end of the run: won (with a number of stars, or any
/// number when stars is 0), or lost.
struct ScriptExpectation {
    bool won = true;
    int stars = 0;
    int line = 0;
};
