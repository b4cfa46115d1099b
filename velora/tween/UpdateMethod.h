#pragma once

#include <cstdint>

namespace Velora {

/// The phase of the frame loop in which a tween case is advanced.
enum class UpdateMethod : int32_t {
    Update = 0,
    FixedUpdate = 1,
    LateUpdate = 2,
};

} // namespace Velora
