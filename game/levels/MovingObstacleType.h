#pragma once

#include <cstdint>

namespace Velora::Tidewatch {

/// Shape of an obstacle's route.
enum class MovingObstacleType : int32_t {
    Linear = 0,
    Circle = 1,
};

} // namespace Velora::Tidewatch
