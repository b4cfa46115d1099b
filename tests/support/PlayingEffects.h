#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "velora/particles/Particle.h"
#include "velora/particles/ParticleCase.h"
#include "velora/particles/ParticlesController.h"

#include <glm/geometric.hpp>
#include <string_view>

namespace TestSupport {

/// The registry's effects of a name playing now (started, not put away) within a hair of a position.
inline int PlayingEffects(std::string_view name, const glm::vec3& position) {
    int count = 0;
    for (const auto& playing : Velora::ParticlesController::ActiveParticles()) {
        if (!playing || playing->IsPutAway() || playing->GetParticle()->ParticleName() != name)
            continue;
        const Engine::ParticleSystem* system = playing->ParticleSystem();
        if (system != nullptr && system->GetSceneObject().ActiveInHierarchy() &&
            glm::distance(system->GetTransform().Position(), position) < 1e-4f)
            ++count;
    }
    return count;
}

} // namespace TestSupport
