#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/vec3.hpp>

namespace Velora::Tidewatch::Content {

/// Lets the particle system on its object emit only while the object moves faster than a threshold,
/// so a wake trails a sailing boat and fades out behind one that has stopped.
class WakeEmission : public Engine::Component {
public:
    /// Below this speed (units a second) emission stops.
    float minimumSpeed = 0.5f;

protected:
    void OnCreated() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Ref<Engine::ParticleSystem> particles;
    glm::vec3 lastPosition{0.0f};
};

} // namespace Velora::Tidewatch::Content
