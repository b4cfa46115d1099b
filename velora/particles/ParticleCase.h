#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

namespace Velora {

class Particle;
class ParticleBehaviour;
class TweenCase;

/// One playing instance of a named effect, taken from the effect's pool.
class ParticleCase {
public:
    /// Takes and activates an instance; a delayed case keeps its system stopped until it starts.
    ParticleCase(std::shared_ptr<Particle> particle, bool delayed);
    ParticleCase(const ParticleCase&) = delete;
    ParticleCase& operator=(const ParticleCase&) = delete;

    /// The instance's particle system; null when the pool gave nothing or the instance is gone.
    Engine::ParticleSystem* ParticleSystem() const { return particleSystem.Get(); }
    const std::shared_ptr<Particle>& GetParticle() const { return particle; }
    /// Game time after which the effect is stopped; -1 for no limit.
    float DisableTime() const { return disableTime; }
    /// True once the instance has gone back to its pool.
    bool IsPutAway() const { return isPutAway; }

    /// World position.
    ParticleCase& SetPosition(const glm::vec3& position);
    /// Local scale.
    ParticleCase& SetScale(const glm::vec3& scale);
    /// Rotation relative to the parent.
    ParticleCase& SetRotation(const glm::quat& rotation);
    /// Stops the effect after this many seconds of game time.
    ParticleCase& SetDuration(float duration);
    /// Hangs the effect under the target at the local position, so it follows it.
    ParticleCase& SetTarget(Engine::SceneObject& followTarget, const glm::vec3& localPosition);

    /// Puts the instance back into its pool (once): detached, stopped, deactivated.
    void OnDisable();
    /// Stops the effect; the next check puts it away once nothing of it is alive.
    void ForceDisable(Engine::ParticleSystem::StopBehavior stopBehavior =
                          Engine::ParticleSystem::StopBehavior::StopEmitting);
    /// A stop was asked for, or the duration is over.
    bool IsForceDisabledRequired() const;

private:
    friend class ParticlesController;

    Engine::Ref<Engine::SceneObject> instance;
    Engine::Ref<Engine::ParticleSystem> particleSystem;
    float disableTime = -1.0f;
    bool forceDisable = false;
    std::shared_ptr<Particle> particle;
    Engine::Ref<ParticleBehaviour> particleBehaviour;
    // The pending start of a delayed case.
    std::shared_ptr<TweenCase> delayedStart;
    bool isPutAway = false;
};

} // namespace Velora
