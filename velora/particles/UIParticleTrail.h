#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace Engine {
class RectTransform;
}

namespace Velora {

template <class T> class PoolGeneric;

namespace UI::Particle {
class UIParticle;
struct UIParticleSettings;
} // namespace UI::Particle

/// A continuous stream of interface particles starting from a target node, along a direction, from a
/// pool given from outside. It has no bursts and no shapes.
class UIParticleTrail : public Engine::Component {
public:
    UIParticleTrail(std::shared_ptr<UI::Particle::UIParticleSettings> settings,
                    Engine::Ref<Engine::RectTransform> targetRect);
    ~UIParticleTrail() override;

    /// Must come before the trail plays.
    void SetPool(std::shared_ptr<PoolGeneric<UI::Particle::UIParticle>> particlesPool);
    /// Starts afresh: the next emission is due one spawn interval from now.
    void Init();

    bool IsPlaying() const { return isPlaying; }
    void SetIsPlaying(bool value) { isPlaying = value; }
    bool DisableWhenReady() const { return disableWhenReady; }
    void SetDisableWhenReady(bool value) { disableWhenReady = value; }
    /// Its x and y give the emission direction.
    glm::vec3 NormalizedVelocity() const { return normalizedVelocity; }
    void SetNormalizedVelocity(const glm::vec3& value) { normalizedVelocity = value; }
    float SpawnRate() const { return spawnRate; }
    const std::vector<Engine::Ref<UI::Particle::UIParticle>>& Particles() const { return particles; }

protected:
    void OnCreated() override;
    void LateUpdate() override;

private:
    std::shared_ptr<UI::Particle::UIParticleSettings> settings;
    Engine::Ref<Engine::RectTransform> targetRect;
    std::shared_ptr<PoolGeneric<UI::Particle::UIParticle>> particlePool;
    bool isPlaying = false;
    bool disableWhenReady = false;
    float spawnRate = 0.0f;
    float lastSpawnTime = 0.0f;
    glm::vec3 normalizedVelocity{0.0f, 1.0f, 0.0f};
    std::vector<Engine::Ref<UI::Particle::UIParticle>> particles;
    bool missingPoolReported = false;
};

} // namespace Velora
