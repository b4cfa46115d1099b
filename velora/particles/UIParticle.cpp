/*
 * Simulates one image particle by stepping it once per frame. Init draws the random values from
 * the shared settings and keeps them in the fields; Tick then derives size and tint from those
 * start values and the normalised age, while position, rotation and velocity accumulate from frame
 * to frame. TickAll drives a whole list and handles expiry, so Tick only reports it. Settings must
 * be present before Tick, which reads them without a check.
 */
#include "velora/particles/UIParticle.h"

#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "velora/particles/UIParticleSettings.h"

#include <algorithm>
#include <cmath>

namespace Velora::UI::Particle {

namespace {
constexpr float MIN_OFFSET_SQUARED = 9.9999994e-11f;

glm::vec2 Direction(glm::vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.00001f ? v / length : glm::vec2(0.0f);
}

Engine::Color ToColor(glm::u8vec4 c) {
    return Engine::Color(c) / 255.0f;
}

glm::u8vec4 ToBytes(const Engine::Color& c) {
    glm::u8vec4 bytes;
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f));
    return bytes;
}
} // namespace

void UIParticle::OnCreated() {
    image = GetSceneObject().GetComponent<Engine::Image>();
}

void UIParticle::Init(std::shared_ptr<const UIParticleSettings> source, float timeSpend,
                      glm::vec2 targetAnchoredPosition, glm::vec2 normalizedVelocity) {
    if (!source)
        return;
    settings = std::move(source);
    const UIParticleSettings& s = *settings;
    SetSprite(s.sprite);
    // Back-dating the birth makes the age in Tick include the time already spent: at 10.0 with
    // timeSpend 0.2 the birth is 9.8.
    spawnTime = Engine::Time::TimeSinceStart() - timeSpend;
    lifetime = s.lifetime.Random();

    if (s.speed3d) {
        const glm::vec3 drawn = s.speed3dValues.Random();
        velocity = glm::vec2(drawn.x, drawn.y);
    } else {
        const float radians = glm::radians(s.angle.Random());
        const float c = std::cos(radians);
        const float n = std::sin(radians);
        // Plain 2D rotation, counter-clockwise for positive angles: (0, 1) at 90 degrees becomes
        // (-1, 0).
        const glm::vec2 turned(normalizedVelocity.x * c - normalizedVelocity.y * n,
                               normalizedVelocity.x * n + normalizedVelocity.y * c);
        velocity = turned * s.speed.Random();
    }

    const glm::vec2 offset = targetAnchoredPosition;
    // A particle born at the centre has no outward direction, so its velocity stays as drawn.
    if (offset.x * offset.x + offset.y * offset.y >= MIN_OFFSET_SQUARED) {
        const float length = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y);
        const glm::vec2 d = Direction(velocity);
        const glm::vec2 f = Direction(offset);
        const float k = std::clamp(s.spherizeDirection, 0.0f, 1.0f);
        // Only the directions are blended, and the old speed is multiplied back in: (0, 100) with
        // offset (10, 0) and a bend of 0.5 gives (50, 50).
        velocity = (d + (f - d) * k) * length;
    }

    dumping = s.dumping.Random();

    startColor = s.startDuoColor.Random();
    Engine::Color shown = ToColor(startColor);
    if (s.colorOverLifetime)
        shown *= s.colorOverLifetimeGradient.Evaluate(0.0f);
    SetColor(ToColor(ToBytes(shown)));

    angularVelocity =
        s.rotationOverLifetime ? glm::vec3(0.0f, 0.0f, s.angularSpeed.Random()) : glm::vec3(0.0f);

    // Catches up the time already spent in a straight line; gravity acts only from the first Tick.
    SetAnchoredPosition(offset + velocity * timeSpend);

    const float size = s.startSize.Random();
    startSize = glm::vec2(size);
    SetSize(startSize);
}

bool UIParticle::Tick() {
    const float age = Engine::Time::TimeSinceStart() - spawnTime;
    // Checked first, so a zero lifetime never reaches the division below and the normalised age
    // stays under 1.
    if (lifetime <= age)
        return true;
    const float dt = Engine::Time::DeltaTime();
    const UIParticleSettings& s = *settings;
    velocity += glm::vec2(0.0f, -1.0f) * s.gravityModifier * dt;
    SetAnchoredPosition(AnchoredPosition() + velocity * dt);
    if (angularVelocity != glm::vec3(0.0f))
        SetEulerAngles(EulerAngles() + angularVelocity * dt);
    const float n = age / lifetime;
    SetSize(startSize * s.scaleCurve.Evaluate(n));
    // The tint starts from startColor again each frame, since multiplying the shown colour would
    // compound the gradient.
    if (s.colorOverLifetime)
        SetColor(ToColor(ToBytes(ToColor(startColor) * s.colorOverLifetimeGradient.Evaluate(n))));
    return false;
}

void UIParticle::TickAll(std::vector<Engine::Ref<UIParticle>>& particles) {
    for (size_t i = 0; i < particles.size();) {
        UIParticle* particle = particles[i].Get();
        // The settings test comes before Tick because Tick dereferences them; a particle without
        // settings is retired like an expired one.
        if (particle != nullptr && particle->settings && !particle->Tick()) {
            ++i;
            continue;
        }
        // The index stays put, since the next particle moves into this slot. An empty reference is
        // dropped with nothing to deactivate.
        particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(i));
        if (particle != nullptr)
            particle->GetSceneObject().SetActive(false);
    }
}

bool UIParticle::IsActive() const {
    return GetSceneObject().ActiveSelf();
}

std::shared_ptr<const Engine::Sprite> UIParticle::Sprite() const {
    const Engine::Image* shown = image.Get();
    return shown != nullptr ? shown->GetSprite() : nullptr;
}

void UIParticle::SetSprite(std::shared_ptr<const Engine::Sprite> value) {
    if (Engine::Image* shown = image.Get())
        shown->SetSprite(std::move(value));
}

glm::vec2 UIParticle::Size() const {
    return Engine::RectTransform::Of(GetSceneObject()).SizeDelta();
}

void UIParticle::SetSize(glm::vec2 value) {
    Engine::RectTransform::Of(GetSceneObject()).SetSizeDelta(value);
}

glm::vec2 UIParticle::AnchoredPosition() const {
    return Engine::RectTransform::Of(GetSceneObject()).AnchoredPosition();
}

void UIParticle::SetAnchoredPosition(glm::vec2 value) {
    Engine::RectTransform::Of(GetSceneObject()).SetAnchoredPosition(value);
}

glm::vec3 UIParticle::EulerAngles() const {
    return GetTransform().EulerAngles();
}

void UIParticle::SetEulerAngles(const glm::vec3& value) {
    GetTransform().SetEulerAngles(value);
}

Engine::Color UIParticle::Color() const {
    const Engine::Image* shown = image.Get();
    return shown != nullptr ? shown->GetColor() : Engine::Color(1.0f);
}

void UIParticle::SetColor(const Engine::Color& value) {
    if (Engine::Image* shown = image.Get())
        shown->SetColor(value);
}

} // namespace Velora::UI::Particle
