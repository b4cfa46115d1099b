#pragma once

#include "engine/runtime/Random.h"

#include <algorithm>

namespace Velora {

/// A float range; a draw is uniform between its two values.
struct DuoFloat {
    float firstValue = 0.0f;
    float secondValue = 0.0f;

    float Random() const { return Engine::Random::Range(firstValue, secondValue); }
    /// The larger of the two values.
    float Max() const { return std::max(firstValue, secondValue); }
};

} // namespace Velora
