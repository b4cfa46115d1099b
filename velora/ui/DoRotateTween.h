#pragma once

#include "engine/scene/SceneObject.h"
#include "velora/ui/DoTween.h"

#include <glm/vec3.hpp>

namespace Velora {

/// Animates the object's world Euler angles in degrees, each angle on its own.
class DoRotateTween final : public DoTween<Engine::SceneObject, glm::vec3> {
protected:
    glm::vec3 TargetValue() override;
    void SetTargetValue(const glm::vec3& value) override;
    std::shared_ptr<TweenCase> StartTween(Engine::SceneObject& component, const glm::vec3& to,
                                          float time) override;
};

} // namespace Velora
