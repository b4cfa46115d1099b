/*
 * Ties one pooled instance to one play of an effect. The constructor takes the instance and starts
 * it or holds it stopped, and the setters place it and return the case for chaining. ForceDisable
 * and an elapsed duration do not end the case themselves: ParticlesController polls for them and
 * calls OnDisable when the system is no longer alive. The instance is reached through handles
 * because it can be destroyed while the case is still held.
 */
#include "velora/particles/ParticleCase.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "velora/particles/Particle.h"
#include "velora/particles/ParticleBehaviour.h"
#include "velora/pool/Pool.h"

namespace Velora {

ParticleCase::ParticleCase(std::shared_ptr<Particle> source, bool delayed) : particle(std::move(source)) {
    // Builds the pool if the particle was never registered, so the pool pointer used next is not
    // null.
    particle->Initialise();
    Engine::SceneObject* object = particle->ParticlePool()->GetPooledObject(true);
    if (object == nullptr) {
        // A case that starts out put away tells ActivateParticle to drop it and return null.
        isPutAway = true;
        return;
    }
    instance = object;
    particleSystem = object->GetComponent<Engine::ParticleSystem>();
    if (!particleSystem) {
        Engine::Log::Error("[Particles System]: Particle " + particle->ParticleName() +
                           " has no particle system!");
        object->SetActive(false);
        isPutAway = true;
        return;
    }
    if (delayed)
        particleSystem->Stop();
    else
        particleSystem->Play();
    if (particle->SpecialBehaviour()) {
        particleBehaviour = object->GetComponent<ParticleBehaviour>();
        // Told when the instance is taken out, so for a delayed case this comes before the delay
        // has passed.
        if (ParticleBehaviour* behaviour = particleBehaviour.Get())
            behaviour->OnParticleActivated();
    }
}

ParticleCase& ParticleCase::SetPosition(const glm::vec3& position) {
    if (Engine::SceneObject* object = instance.Get())
        object->GetTransform().SetPosition(position);
    return *this;
}

ParticleCase& ParticleCase::SetScale(const glm::vec3& scale) {
    if (Engine::SceneObject* object = instance.Get())
        object->GetTransform().SetLocalScale(scale);
    return *this;
}

ParticleCase& ParticleCase::SetRotation(const glm::quat& rotation) {
    if (Engine::SceneObject* object = instance.Get())
        object->GetTransform().SetLocalRotation(rotation);
    return *this;
}

ParticleCase& ParticleCase::SetDuration(float duration) {
    // Counted from this call, not from the start of a delayed effect: at time 12 a duration of 3
    // sets the limit to 15.
    disableTime = Engine::Time::TimeSinceStart() + duration;
    return *this;
}

ParticleCase& ParticleCase::SetTarget(Engine::SceneObject& followTarget, const glm::vec3& localPosition) {
    if (Engine::SceneObject* object = instance.Get()) {
        object->GetTransform().SetParent(&followTarget.GetTransform(), false);
        object->GetTransform().SetLocalPosition(localPosition);
    }
    return *this;
}

void ParticleCase::OnDisable() {
    if (isPutAway)
        return;
    // Set before the deactivation below, which triggers the instance's guard; the guard sees the
    // flag and does not put the case away again.
    isPutAway = true;
    if (Engine::SceneObject* object = instance.Get()) {
        // Detached first, or the pooled instance would be destroyed together with the target it
        // followed.
        object->GetTransform().SetParent(nullptr, true);
        if (Engine::ParticleSystem* system = particleSystem.Get())
            system->Stop();
        object->SetActive(false);
    }
    if (particle->SpecialBehaviour())
        if (ParticleBehaviour* behaviour = particleBehaviour.Get())
            behaviour->OnParticleDisabled();
}

void ParticleCase::ForceDisable(Engine::ParticleSystem::StopBehavior stopBehavior) {
    forceDisable = true;
    // Particles still alive finish where they are instead of following the target; the case stays
    // listed until CheckParticles finds the system dead.
    if (Engine::SceneObject* object = instance.Get())
        object->GetTransform().SetParent(nullptr, true);
    if (Engine::ParticleSystem* system = particleSystem.Get())
        system->Stop(true, stopBehavior);
}

bool ParticleCase::IsForceDisabledRequired() const {
    // The exact comparison works because -1 is the untouched initial value, not a computed one.
    return forceDisable || (disableTime != -1.0f && Engine::Time::TimeSinceStart() > disableTime);
}

} // namespace Velora
