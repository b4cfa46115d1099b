#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace Engine {

/// The engine's seedable random generator, shared by the whole run.
class Random {
public:
    /// Restarts the sequence from a seed.
    static void InitState(uint32_t seed);
    /// A float in [0, 1], both ends included.
    static float Value();
    /// A float in [min, max], both ends included.
    static float Range(float min, float max);
    /// An integer in [min, max): the top is excluded; returns min when max <= min.
    static int Range(int min, int max);
    /// A point inside or on the unit circle.
    static glm::vec2 InsideUnitCircle();
};

} // namespace Engine
