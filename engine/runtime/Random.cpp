/*
 * Draws its values from one Mersenne Twister with a fixed starting seed, so the same calls give
 * the same sequence in each run unless InitState reseeds it.
 */
#include "engine/runtime/Random.h"

#include <random>

namespace Engine {

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(12345u);
    return generator;
}
} // namespace

void Random::InitState(uint32_t seed) {
    Generator().seed(seed);
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 gives an evenly spaced grid that contains both 0 and 1.
    constexpr uint32_t top = (1u << 24) - 1u;
    return static_cast<float>(Generator()() & top) / static_cast<float>(top);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(min, max - 1);
    return distribution(Generator());
}

glm::vec2 Random::InsideUnitCircle() {
    for (;;) {
        glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Points in the square's corners are redrawn: (0.9, 0.9) gives 1.62 and is rejected.
        if (p.x * p.x + p.y * p.y <= 1.0f)
            return p;
    }
}

} // namespace Engine
