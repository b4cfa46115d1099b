#pragma once

#include <string>

namespace Engine {

/// What the ad network reports when its initialisation completes.
struct InitializationStatus {
    /// True when the network can serve ads.
    bool ready = false;
    /// A readable summary for logs.
    std::string description;
};

} // namespace Engine
