#pragma once

#include "velora/vibration/VibrationIntensity.h"

#include <cstdint>

namespace Velora {

/// Short vibrations of the phone, only on a phone platform and while vibration is switched on.
class Vibration {
public:
    static constexpr int64_t LIGHT_INTENSITY_DURATION = 15;
    static constexpr int64_t MEDIUM_INTENSITY_DURATION = 15;
    static constexpr int64_t HARD_INTENSITY_DURATION = 15;

    static void Vibrate(VibrationIntensity intensity);
    static void Vibrate(int64_t milliseconds);
    static int64_t IntencityToMs(VibrationIntensity intensity);
    /// The platform is a phone (the desktop counts as one when its settings say so).
    static bool IsOnMobile();
};

} // namespace Velora
