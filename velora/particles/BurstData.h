#pragma once

#include "velora/particles/UIParticleSettings.h"

#include <cstdint>

namespace Velora {

/// The progress of one burst of an interface particle system.
struct BurstData {
    bool isActive = false;
    UI::Particle::UIParticleSettings::BurstSettings burstSettings;
    /// Bursts fired.
    int32_t counter = 0;
    /// Game time of the next burst.
    float timeToSpawn = 0.0f;
};

} // namespace Velora
