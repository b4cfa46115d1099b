#pragma once

#include "velora/tween/CustomEasingFunction.h"

#include <vector>

namespace Velora {

/// The authored named easing curves.
struct EasingSettings {
    std::vector<CustomEasingFunction> customEasingFunctions;
};

} // namespace Velora
