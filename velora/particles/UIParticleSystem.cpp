/*
 * Emits interface particles from one node and runs them in LateUpdate. Init turns the settings
 * into a spawn interval, a burst schedule and a pool sized for the expected population; until it
 * succeeds, LateUpdate does nothing. A frame retires leftovers, ticks the living particles, then
 * emits continuous and burst particles, passing on how late each one is so that a slow frame does
 * not bunch the stream. Both kinds of emission go through SpawnParticle, which picks the birth
 * offset and records the particle for ticking.
 */
#include "velora/particles/UIParticleSystem.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "velora/particles/UIParticle.h"
#include "velora/pool/RuntimeGenericPool.h"

#include <cmath>
#include <limits>

namespace Velora {

using UI::Particle::UIParticle;
using UI::Particle::UIParticleSettings;

namespace {
constexpr double CONTINUOUS_HEADROOM = 1.2;
}

UIParticleSystem::UIParticleSystem() = default;

UIParticleSystem::UIParticleSystem(std::shared_ptr<UIParticleSettings> initial)
    : settings(std::move(initial)) {}

UIParticleSystem::~UIParticleSystem() = default;

void UIParticleSystem::OnCreated() {
    Init();
}

int64_t UIParticleSystem::BurstPopulation(const UIParticleSettings::BurstSettings& burst,
                                          size_t index) const {
    const bool repeats = burst.loopsCount < 0 || burst.loopsCount > 1;
    // The interval test is a negated comparison so that a NaN interval is refused too.
    if (burst.count < 0 || (repeats && !(burst.interval > 0.0f && std::isfinite(burst.interval)))) {
        // A negative count would shrink the pool; a repeat without a positive interval has no end.
        Engine::Log::Error("[UI Particle System]: Burst " + std::to_string(index) + " of " +
                           GetSceneObject().Name() + " has count " + std::to_string(burst.count) +
                           " and interval " + std::to_string(burst.interval) + "; it stays off.");
        return -1;
    }
    // Only a burst with at most one loop gets here without an interval, so its loop count is its
    // population.
    if (!(burst.interval > 0.0f))
        return burst.loopsCount;
    // Counts the loops that overlap within the longest lifetime: 2 seconds over an interval of 0.5
    // gives 4, so an endless burst counts 4 and one with 3 loops counts 3.
    const double alive = static_cast<double>(settings->lifetime.Max()) / burst.interval;
    if (burst.loopsCount >= 0 && burst.loopsCount < alive)
        return burst.loopsCount;
    return static_cast<int64_t>(std::ceil(alive));
}

void UIParticleSystem::Init() {
    rectTransform = &Engine::RectTransform::Of(GetSceneObject());
    if (!settings) {
        Engine::Log::Error("[UI Particle System]: " + GetSceneObject().Name() + " has no settings.");
        return;
    }
    const float now = Engine::Time::TimeSinceStart();
    double estimate = 0.0;
    if (settings->emissionPerSecond >= 1) {
        spawnRate = 1.0f / static_cast<float>(settings->emissionPerSecond);
        // At 10 per second and a longest lifetime of 2 seconds this is 10 * 2 * 1.2 = 24
        // particles.
        estimate = std::ceil(settings->emissionPerSecond * static_cast<double>(settings->lifetime.Max()) *
                             CONTINUOUS_HEADROOM);
    } else {
        if (settings->emissionPerSecond < 0)
            Engine::Log::Error("[UI Particle System]: " + GetSceneObject().Name() + " has emission rate " +
                               std::to_string(settings->emissionPerSecond) + "; it does not emit.");
        spawnRate = std::numeric_limits<float>::infinity();
    }

    burstsData.clear();
    for (size_t i = 0; i < settings->bursts.size(); ++i) {
        const UIParticleSettings::BurstSettings& burst = settings->bursts[i];
        const int64_t population = BurstPopulation(burst, i);
        if (population < 0)
            continue;
        estimate += static_cast<double>(burst.count) * static_cast<double>(population);
        burstsData.push_back(BurstData{burst.loopsCount != 0, burst, 0, now + burst.delay});
    }

    poolEstimate = static_cast<int32_t>(std::max(estimate, 0.0));
    Engine::Log::Info(std::to_string(poolEstimate));
    particlesPool = std::make_unique<RuntimeGenericPool<UIParticle>>(
        settings->uiParticleTemplate, poolEstimate > 0 ? poolEstimate : 1, GetSceneObject());

    lastSpawnTime = now + settings->startDelay;
    particles.clear();
    isInited = true;
}

void UIParticleSystem::OnEnable() {
    if (!settings || !settings->playOnAwake)
        return;
    isPlaying = true;
    disableWhenReady = false;
    // The start delay puts the last spawn in the future, so the elapsed time stays negative and
    // the continuous stream waits until it has passed.
    lastSpawnTime = Engine::Time::TimeSinceStart() + settings->startDelay;
}

void UIParticleSystem::SpawnParticle(float timeSpend) {
    if (!particlesPool)
        return;
    UIParticle* particle = particlesPool->GetComponent();
    if (particle == nullptr)
        return;
    glm::vec2 offset(0.0f);
    switch (settings->shape) {
    case UIParticleSettings::Shape::Rect:
        // Half a side each way: a rectSize of (100, 40) gives x from -50 to 50 and y from -20 to
        // 20.
        offset = glm::vec2(Engine::Random::Range(-0.5f, 0.5f), Engine::Random::Range(-0.5f, 0.5f)) *
                 settings->rectSize;
        break;
    case UIParticleSettings::Shape::Circle:
        offset = Engine::Random::InsideUnitCircle() * settings->circleRadius;
        break;
    case UIParticleSettings::Shape::Point:
        break;
    }
    particle->Init(settings, timeSpend, offset, glm::vec2(0.0f, 1.0f));
    particles.emplace_back(particle);
}

void UIParticleSystem::OnDisable() {
    retireLeftovers = true;
}

void UIParticleSystem::LateUpdate() {
    if (!isInited)
        return;
    if (retireLeftovers) {
        // Particles of a system that was switched off would carry on mid-flight when it comes back.
        retireLeftovers = false;
        for (const Engine::Ref<UIParticle>& particle : particles)
            if (UIParticle* p = particle.Get())
                p->GetSceneObject().SetActive(false);
        particles.clear();
    }
    // Ticking precedes emission because new particles have already been advanced by their age and
    // must not move a whole frame more.
    UIParticle::TickAll(particles);
    if (particles.empty() && disableWhenReady) {
        GetSceneObject().SetActive(false);
        return;
    }
    const float now = Engine::Time::TimeSinceStart();
    if (!isPlaying) {
        // The clock follows along while paused, so resuming does not release a backlog of
        // continuous particles.
        lastSpawnTime = now;
        return;
    }
    if (settings->emissionPerSecond >= 1) {
        float elapsed = now - lastSpawnTime;
        // With an interval of 0.1 and 0.25 elapsed, two particles start aged 0.15 and 0.05, and
        // the remaining 0.05 carries over to the next frame.
        while (elapsed >= spawnRate) {
            elapsed -= spawnRate;
            SpawnParticle(elapsed);
        }
        lastSpawnTime = now - elapsed;
    }
    for (BurstData& burst : burstsData) {
        if (!burst.isActive)
            break;
        if (now < burst.timeToSpawn)
            continue;
        const float age = now - burst.timeToSpawn;
        for (int32_t i = 0; i < burst.burstSettings.count; ++i)
            SpawnParticle(age);
        burst.counter++;
        // The next due time is counted from the last due time, not from now, which keeps the
        // schedule free of drift: due at 1.0, fired at 1.02, with an interval of 0.5, the next is
        // due at 1.5.
        if (burst.burstSettings.loopsCount >= 0 && burst.counter >= burst.burstSettings.loopsCount)
            burst.isActive = false;
        else
            burst.timeToSpawn += burst.burstSettings.interval;
    }
}

} // namespace Velora
