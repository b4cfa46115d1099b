#pragma once

#include "engine/scene/Template.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Velora {

class Pool;
class ParticleCase;

/// A named world effect: its template (carrying a particle system) and the private pool its instances
/// come from, built on first initialisation and growing on demand.
class Particle : public std::enable_shared_from_this<Particle> {
public:
    /// The pool starts with poolSize instances (none by default) and grows on demand.
    Particle(std::string particleName, Engine::Template particleTemplate, bool specialBehaviour = false,
             int32_t poolSize = 0);
    ~Particle();
    Particle(const Particle&) = delete;
    Particle& operator=(const Particle&) = delete;

    const std::string& ParticleName() const { return particleName; }
    const Engine::Template& ParticleTemplate() const { return particleTemplate; }
    /// The template also carries a ParticleBehaviour told when the effect starts and ends.
    bool SpecialBehaviour() const { return specialBehaviour; }
    /// Null until the particle is initialised.
    Pool* ParticlePool() const { return particlePool.get(); }
    bool IsInitialised() const { return isInitialised; }

    /// Builds the pool, once, with its starting instances.
    void Initialise();
    /// Plays the registered effect of this name (ParticlesController::PlayParticle).
    std::shared_ptr<ParticleCase> Play(float delay = 0.0f);

private:
    std::string particleName;
    Engine::Template particleTemplate;
    bool specialBehaviour;
    int32_t poolSize;
    std::unique_ptr<Pool> particlePool;
    bool isInitialised = false;
};

} // namespace Velora
