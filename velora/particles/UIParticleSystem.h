#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "velora/particles/BurstData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class RectTransform;
}

namespace Velora {

template <class T> class RuntimeGenericPool;

namespace UI::Particle {
class UIParticle;
struct UIParticleSettings;
} // namespace UI::Particle

/// Flat image particles on a canvas, emitted continuously and in bursts from the system's own node and
/// simulated by their own code after the frame's other updates. The particle pool is sized up front.
class UIParticleSystem : public Engine::Component {
public:
    UIParticleSystem();
    explicit UIParticleSystem(std::shared_ptr<UI::Particle::UIParticleSettings> settings);
    ~UIParticleSystem() override;

    /// Reads the settings, sizes the pool and schedules the bursts; runs when the component is created.
    void Init();
    /// Emits one particle already aged timeSpend seconds.
    void SpawnParticle(float timeSpend);

    bool IsPlaying() const { return isPlaying; }
    void SetIsPlaying(bool value) { isPlaying = value; }
    /// Deactivates the system's object once its last particle is gone.
    bool DisableWhenReady() const { return disableWhenReady; }
    void SetDisableWhenReady(bool value) { disableWhenReady = value; }

    const std::shared_ptr<UI::Particle::UIParticleSettings>& Settings() const { return settings; }
    void SetSettings(std::shared_ptr<UI::Particle::UIParticleSettings> value) { settings = std::move(value); }
    /// Seconds between continuous emissions (infinite without them).
    float SpawnRate() const { return spawnRate; }
    float LastSpawnTime() const { return lastSpawnTime; }
    /// The particles the pool was made for.
    int32_t PoolEstimate() const { return poolEstimate; }
    const std::vector<BurstData>& BurstsData() const { return burstsData; }
    const std::vector<Engine::Ref<UI::Particle::UIParticle>>& Particles() const { return particles; }
    bool IsInited() const { return isInited; }

protected:
    void OnCreated() override;
    void OnEnable() override;
    /// The live particles are retired in the first frame the system runs again.
    void OnDisable() override;
    void LateUpdate() override;

private:
    // The burst's particles alive at once, or -1 when it is refused.
    int64_t BurstPopulation(const UI::Particle::UIParticleSettings::BurstSettings& burst, size_t index) const;

    Engine::Ref<Engine::RectTransform> rectTransform;
    std::shared_ptr<UI::Particle::UIParticleSettings> settings;
    std::unique_ptr<RuntimeGenericPool<UI::Particle::UIParticle>> particlesPool;
    bool isPlaying = false;
    std::vector<Engine::Ref<UI::Particle::UIParticle>> particles;
    bool disableWhenReady = false;
    float spawnRate = 0.0f;
    float lastSpawnTime = 0.0f;
    std::vector<BurstData> burstsData;
    bool isInited = false;
    int32_t poolEstimate = 0;
    bool retireLeftovers = false;
};

} // namespace Velora
