#pragma once

#include "velora/tween/CustomEasingFunction.h"

#include <vector>

namespace Velora {

/// The authored named easing curves.
struct EasingSettings {
    /// The curves in authored order; the first of a name wins.
    std::vector<CustomEasingFunction> customEasingFunctions;
};

} // namespace Velora
