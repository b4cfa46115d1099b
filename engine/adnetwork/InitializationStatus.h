#pragma once

#include <string>

namespace Engine {

/// What the ad network reports when its initialisation completes.
struct InitializationStatus {
    bool ready = false;
    std::string description;
};

} // namespace Engine
