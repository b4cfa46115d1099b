#include "velora/particles/Particle.h"

#include "velora/particles/ParticlesController.h"
#include "velora/pool/Pool.h"
#include "velora/pool/PoolSettings.h"

namespace Velora {

Particle::Particle(std::string particleName, Engine::Template particleTemplate, bool specialBehaviour)
    : particleName(std::move(particleName)), particleTemplate(std::move(particleTemplate)),
      specialBehaviour(specialBehaviour) {}

Particle::~Particle() = default;

void Particle::Initialise() {
    if (isInitialised)
        return;
    particlePool = std::make_unique<Pool>(PoolSettings(particleTemplate.name, particleTemplate, 0, true));
    isInitialised = true;
}

std::shared_ptr<ParticleCase> Particle::Play(float delay) {
    return ParticlesController::PlayParticle(shared_from_this(), delay);
}

} // namespace Velora
