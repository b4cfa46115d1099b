#include "velora/particles/Particle.h"

#include "velora/particles/ParticleInstanceGuard.h"
#include "velora/particles/ParticlesController.h"
#include "velora/pool/Pool.h"
#include "velora/pool/PoolSettings.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Velora {

Particle::Particle(std::string particleName, Engine::Template particleTemplate, bool specialBehaviour,
                   int32_t poolSize)
    : particleName(std::move(particleName)), particleTemplate(std::move(particleTemplate)),
      specialBehaviour(specialBehaviour), poolSize(std::max(poolSize, 0)) {}

Particle::~Particle() = default;

void Particle::Initialise() {
    if (isInitialised)
        return;
    particlePool =
        std::make_unique<Pool>(PoolSettings(particleTemplate.name, particleTemplate, poolSize, true));
    // The starting instances get their guard now, so their first play adds nothing.
    for (const Engine::Ref<Engine::SceneObject>& instance : particlePool->PooledObjects())
        if (Engine::SceneObject* object = instance.Get();
            object != nullptr && object->GetComponent<ParticleInstanceGuard>() == nullptr)
            object->AddComponent<ParticleInstanceGuard>();
    isInitialised = true;
}

std::shared_ptr<ParticleCase> Particle::Play(float delay) {
    return ParticlesController::PlayParticle(shared_from_this(), delay);
}

} // namespace Velora
