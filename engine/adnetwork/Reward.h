#pragma once

#include <string>

namespace Engine {

/// What a rewarded ad grants when the player has watched it.
struct Reward {
    std::string type;
    double amount = 0.0;
};

} // namespace Engine
