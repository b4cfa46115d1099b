/*
 * Keeps a rotation that trails the wanted heading and reads it back as a flat unit direction.
 */
#include "apps/cli/solver/EasedHeading.h"

#include "engine/math/MathUtils.h"

#include <glm/geometric.hpp>

namespace Velora::Tidewatch::Solver {

namespace {
constexpr float TURN_FRACTION = 0.3f;

glm::quat Look(glm::vec2 direction) {
    return Engine::Math::LookRotation(glm::vec3(direction.x, 0.0f, direction.y));
}
} // namespace

EasedHeading::EasedHeading(glm::vec2 direction) : rotation(Look(direction)) {}

void EasedHeading::Step(glm::vec2 direction) {
    // The fraction is per call, so this must run once per physics step: a small turn has about 0.7
    // * 0.7 = 0.49 of it left after two.
    rotation = Engine::Math::Lerp(rotation, Look(direction), TURN_FRACTION);
}

void EasedHeading::Snap(glm::vec2 direction) {
    rotation = Look(direction);
}

glm::vec2 EasedHeading::Facing() const {
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec2 flat(forward.x, forward.z);
    const float length = glm::length(flat);
    // A forward axis with almost no flat part would mean dividing by nearly zero, so +z stands in.
    return length > 1e-6f ? flat / length : glm::vec2(0.0f, 1.0f);
}

} // namespace Velora::Tidewatch::Solver
