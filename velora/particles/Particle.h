#pragma once

#include "engine/scene/Template.h"

#include <memory>
#include <string>

namespace Velora {

class Pool;
class ParticleCase;

/// A named world effect: its template (carrying a particle system) and the private pool its instances
/// come from, built on first initialisation and growing on demand.
class Particle : public std::enable_shared_from_this<Particle> {
public:
    Particle(std::string particleName, Engine::Template particleTemplate, bool specialBehaviour = false);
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

    /// Builds the pool, once; it makes no instance until one is asked for.
    void Initialise();
    /// Plays the registered effect of this name (ParticlesController::PlayParticle).
    std::shared_ptr<ParticleCase> Play(float delay = 0.0f);

private:
    std::string particleName;
    Engine::Template particleTemplate;
    bool specialBehaviour;
    std::unique_ptr<Pool> particlePool;
    bool isInitialised = false;
};

} // namespace Velora
