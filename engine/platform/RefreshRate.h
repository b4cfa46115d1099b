#pragma once

#include <cstdint>

namespace Engine {

/// A display's refresh rate as a ratio (60000/1001 for 59.94 Hz); 0/0 when the display does not say.
struct RefreshRate {
    uint32_t numerator = 0;
    uint32_t denominator = 0;

    bool IsKnown() const { return numerator != 0 && denominator != 0; }
    /// Frames per second, 0 when unknown.
    double Value() const { return IsKnown() ? static_cast<double>(numerator) / denominator : 0.0; }
};

} // namespace Engine
