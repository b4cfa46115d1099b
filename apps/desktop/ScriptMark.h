#pragma once

#include "apps/desktop/ScriptPosition.h"

#include <string>

/// A named position whose place on the screenshots a script run prints, so that whoever checks the
/// pictures knows where to look.
struct ScriptMark {
    std::string name;
    ScriptPosition position;
    int line = 0;
};
