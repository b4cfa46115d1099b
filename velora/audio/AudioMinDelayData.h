#pragma once

#include <cstdint>

namespace Velora {

/// A clip held back until enableTime (seconds since the scene was loaded).
struct AudioMinDelayData {
    int32_t audioHash;
    float enableTime;

    AudioMinDelayData(int32_t hash, float delayDuration);
};

} // namespace Velora
