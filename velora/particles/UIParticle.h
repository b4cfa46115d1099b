#pragma once

#include "engine/math/MathUtils.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"

#include <glm/gtc/type_precision.hpp>
#include <memory>
#include <vector>

namespace Engine {
class Image;
}

namespace Velora::UI::Particle {

struct UIParticleSettings;

/// One interface particle: an image moved, turned, sized and tinted by its own code each frame.
class UIParticle : public Engine::Component {
public:
    /// Starts the particle aged timeSpend seconds, born at the offset and flying along the direction;
    /// without settings nothing changes.
    void Init(std::shared_ptr<const UIParticleSettings> settings, float timeSpend,
              glm::vec2 targetAnchoredPosition, glm::vec2 normalizedVelocity);
    /// One frame's step; true when the particle has expired (and nothing else was done).
    bool Tick();
    /// Ticks every particle and retires (deactivates and drops) the expired ones, keeping the order.
    static void TickAll(std::vector<Engine::Ref<UIParticle>>& particles);

    const std::shared_ptr<const UIParticleSettings>& Settings() const { return settings; }
    void SetSettings(std::shared_ptr<const UIParticleSettings> value) { settings = std::move(value); }

    bool IsActive() const;
    std::shared_ptr<const Engine::Sprite> Sprite() const;
    void SetSprite(std::shared_ptr<const Engine::Sprite> value);
    /// Width and height.
    glm::vec2 Size() const;
    void SetSize(glm::vec2 value);
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 value);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& value);
    Engine::Color Color() const;
    void SetColor(const Engine::Color& value);

    float SpawnTime() const { return spawnTime; }
    float Lifetime() const { return lifetime; }
    glm::u8vec4 StartColor() const { return startColor; }
    glm::vec2 StartSize() const { return startSize; }
    /// Canvas units per second.
    glm::vec2 Velocity() const { return velocity; }
    float Dumping() const { return dumping; }
    /// Degrees per second; only z is used.
    glm::vec3 AngularVelocity() const { return angularVelocity; }

protected:
    void OnCreated() override;

private:
    Engine::Ref<Engine::Image> image;
    float spawnTime = 0.0f;
    float lifetime = 0.0f;
    glm::u8vec4 startColor{255};
    glm::vec2 startSize{0.0f};
    glm::vec2 velocity{0.0f};
    float dumping = 0.0f;
    glm::vec3 angularVelocity{0.0f};
    std::shared_ptr<const UIParticleSettings> settings;
};

} // namespace Velora::UI::Particle
