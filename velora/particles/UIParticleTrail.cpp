/*
 * Emits a steady stream of particles from a target's position, using a shared pool supplied
 * through SetPool. OnCreated fixes the spawn interval from the settings; LateUpdate ticks the
 * living particles, then emits as many as the elapsed time covers and carries the remainder over.
 * While the trail is paused or lacks settings or a pool, the spawn clock follows the current time,
 * so no backlog builds up.
 */
#include "velora/particles/UIParticleTrail.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "velora/particles/UIParticle.h"
#include "velora/particles/UIParticleSettings.h"
#include "velora/pool/PoolGeneric.h"

#include <limits>

namespace Velora {

using UI::Particle::UIParticle;
using UI::Particle::UIParticleSettings;

UIParticleTrail::UIParticleTrail(std::shared_ptr<UIParticleSettings> initial,
                                 Engine::Ref<Engine::RectTransform> target)
    : settings(std::move(initial)), targetRect(target) {}

UIParticleTrail::~UIParticleTrail() = default;

void UIParticleTrail::OnCreated() {
    lastSpawnTime = Engine::Time::TimeSinceStart();
    // No elapsed time reaches an infinite interval, so the trail stays silent unless a positive
    // rate replaces it.
    spawnRate = std::numeric_limits<float>::infinity();
    if (!settings) {
        Engine::Log::Error("[UI Particle Trail]: " + GetSceneObject().Name() + " has no settings.");
        return;
    }
    if (settings->emissionPerSecond > 0)
        spawnRate = 1.0f / static_cast<float>(settings->emissionPerSecond);
    else if (settings->emissionPerSecond < 0)
        // A negative interval would make the emission loop below spin for ever.
        Engine::Log::Error("[UI Particle Trail]: " + GetSceneObject().Name() + " has emission rate " +
                           std::to_string(settings->emissionPerSecond) + "; it does not emit.");
}

void UIParticleTrail::SetPool(std::shared_ptr<PoolGeneric<UIParticle>> particlesPool) {
    particlePool = std::move(particlesPool);
}

void UIParticleTrail::Init() {
    disableWhenReady = false;
    lastSpawnTime = Engine::Time::TimeSinceStart();
}

void UIParticleTrail::LateUpdate() {
    UIParticle::TickAll(particles);
    if (particles.empty() && disableWhenReady) {
        GetSceneObject().SetActive(false);
        return;
    }
    const float now = Engine::Time::TimeSinceStart();
    if (!isPlaying || !settings) {
        lastSpawnTime = now;
        return;
    }
    if (!particlePool) {
        // Logged once, since LateUpdate would otherwise repeat the message every frame.
        if (!missingPoolReported)
            Engine::Log::Error("[UI Particle Trail]: " + GetSceneObject().Name() + " plays without a pool.");
        missingPoolReported = true;
        lastSpawnTime = now;
        return;
    }
    const Engine::RectTransform* target = targetRect.Get();
    const glm::vec2 offset = target != nullptr ? target->AnchoredPosition() : glm::vec2(0.0f);
    float elapsed = now - lastSpawnTime;
    while (elapsed >= spawnRate) {
        // At an interval of 0.05 with 0.12 elapsed, particles start aged 0.07 and 0.02, and 0.02
        // stays for the next frame.
        elapsed -= spawnRate;
        UIParticle* particle = particlePool->GetPooledComponent(true);
        if (particle == nullptr)
            break;
        // Unless speed3d is set, Init multiplies this direction by the drawn speed, so its length
        // must be 1 for that speed to hold.
        particle->Init(settings, elapsed, offset, glm::vec2(normalizedVelocity.x, normalizedVelocity.y));
        particles.emplace_back(particle);
    }
    lastSpawnTime = now - elapsed;
}

} // namespace Velora
