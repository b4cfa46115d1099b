/*
 * Compares the object's position from frame to frame and starts or stops its particle system when
 * the speed crosses the threshold.
 */
#include "content/templates/WakeEmission.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>

namespace Velora::Tidewatch::Content {

void WakeEmission::OnCreated() {
    particles = GetComponent<Engine::ParticleSystem>();
}

void WakeEmission::OnEnable() {
    // A jump to the start point while inactive is not movement.
    lastPosition = GetTransform().Position();
}

void WakeEmission::Update() {
    const float dt = Engine::Time::DeltaTime();
    if (dt <= 0.0f)
        return;
    const glm::vec3 position = GetTransform().Position();
    // The threshold is scaled to the frame: at 0.5 units a second and a frame of 0.02 seconds, a
    // step must exceed 0.01 units.
    const bool moving = glm::length(position - lastPosition) > minimumSpeed * dt;
    lastPosition = position;
    Engine::ParticleSystem* system = particles.Get();
    if (system == nullptr)
        return;
    if (moving && !system->IsPlaying())
        system->Play(false);
    else if (!moving && system->IsPlaying())
        system->Stop(false);
}

} // namespace Velora::Tidewatch::Content
