#pragma once

#include <string>

namespace Engine {

/// What a rewarded ad grants when the player has watched it.
struct Reward {
    /// The kind of reward, as the ad unit is set up.
    std::string type;
    /// How much of it.
    double amount = 0.0;
};

} // namespace Engine
