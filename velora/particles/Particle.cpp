/*
 * Turns an effect template into a pool of instances that each carry a ParticleInstanceGuard.
 * Initialise wraps the template's build function to add the guard and creates the pool from the
 * result. Play hands over to ParticlesController, which returns the running case.
 */
#include "velora/particles/Particle.h"

#include "velora/particles/ParticleInstanceGuard.h"
#include "velora/particles/ParticlesController.h"
#include "velora/pool/Pool.h"
#include "velora/pool/PoolSettings.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Velora {

// A negative pool size counts as none: -3 becomes 0.
Particle::Particle(std::string particleName, Engine::Template particleTemplate, bool specialBehaviour,
                   int32_t poolSize)
    : particleName(std::move(particleName)), particleTemplate(std::move(particleTemplate)),
      specialBehaviour(specialBehaviour), poolSize(std::max(poolSize, 0)) {}

Particle::~Particle() = default;

void Particle::Initialise() {
    if (isInitialised)
        return;
    // Every instance gets its guard when it is made, the starting ones and any the pool adds later, so no
    // play adds a component.
    Engine::Template guarded{particleTemplate.name,
                             [build = particleTemplate.build](Engine::SceneObject& root) {
                                 if (build)
                                     build(root);
                                 // A template that brings its own guard keeps it, so the wrapper
                                 // adds no second one.
                                 if (root.GetComponent<ParticleInstanceGuard>() == nullptr)
                                     root.AddComponent<ParticleInstanceGuard>();
                             }};
    particlePool = std::make_unique<Pool>(PoolSettings(particleTemplate.name, guarded, poolSize, true));
    isInitialised = true;
}

std::shared_ptr<ParticleCase> Particle::Play(float delay) {
    // The controller looks the effect up by name, so this particle must be registered first;
    // shared_from_this also needs it to be owned by a shared_ptr.
    return ParticlesController::PlayParticle(shared_from_this(), delay);
}

} // namespace Velora
