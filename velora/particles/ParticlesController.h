#pragma once

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velora {

class Particle;
class ParticleCase;

/// The registry of named world effects: plays them from their pools, at once or after a delay, and puts
/// them away once they have finished (checked every fifth frame once Initialise has run).
class ParticlesController : public Engine::Component {
public:
    /// Registers every authored particle and starts the watch routine.
    void Initialise();

    /// The key, or -1 when one is registered under it already (the first one stays).
    static int32_t RegisterParticle(const std::shared_ptr<Particle>& particle);
    static int32_t RegisterParticle(const std::string& particleName,
                                    const Engine::Template& particleTemplate);

    /// The playing case, or null when no effect is registered under the name or key.
    static std::shared_ptr<ParticleCase> PlayParticle(std::string_view particleName, float delay = 0.0f);
    static std::shared_ptr<ParticleCase> PlayParticle(int32_t particleHash, float delay = 0.0f);
    static std::shared_ptr<ParticleCase> PlayParticle(const std::shared_ptr<Particle>& particle,
                                                      float delay = 0.0f);
    /// Plays the particle without a lookup.
    static std::shared_ptr<ParticleCase> ActivateParticle(const std::shared_ptr<Particle>& particle,
                                                          float delay = 0.0f);

    static int32_t GetHash(std::string_view particleName);

    /// Cancels every pending delayed start and puts every case away, delayed ones included.
    static void Clear();
    /// Puts one case away at once, wherever it stands (delayed or playing).
    static void PutAway(const std::shared_ptr<ParticleCase>& particleCase);

    static const std::map<int32_t, std::shared_ptr<Particle>>& RegisterParticles();
    static const std::vector<std::shared_ptr<ParticleCase>>& ActiveParticles();
    static int32_t ActiveParticlesCount();
    /// Cases whose delayed start is pending.
    static const std::vector<std::shared_ptr<ParticleCase>>& DelayedParticles();

    /// One pass of the watch routine.
    static void CheckParticles();

    /// The authored effects.
    std::vector<std::shared_ptr<Particle>> particles;

private:
    Engine::Routine WatchRoutine();
};

} // namespace Velora
