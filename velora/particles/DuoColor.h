#pragma once

#include "engine/runtime/Random.h"

#include <cmath>
#include <glm/gtc/type_precision.hpp>

namespace Velora {

/// A range of 8-bit colours; a draw picks one fraction and mixes all four channels with it.
struct DuoColor {
    glm::u8vec4 firstValue{255};
    glm::u8vec4 secondValue{255};

    glm::u8vec4 Random() const {
        const float t = Engine::Random::Value();
        glm::u8vec4 mixed;
        for (int c = 0; c < 4; ++c) {
            const float a = firstValue[c];
            mixed[c] = static_cast<uint8_t>(std::lround(a + (static_cast<float>(secondValue[c]) - a) * t));
        }
        return mixed;
    }
};

} // namespace Velora
