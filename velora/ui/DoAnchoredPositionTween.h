#pragma once

#include "engine/scene/RectTransform.h"
#include "velora/ui/DoTween.h"

#include <glm/vec3.hpp>

namespace Velora {

/// Animates the anchored position of the object's rectangle, with its local depth.
class DoAnchoredPositionTween final : public DoTween<Engine::RectTransform, glm::vec3> {
protected:
    glm::vec3 TargetValue() override;
    void SetTargetValue(const glm::vec3& value) override;
    std::shared_ptr<TweenCase> StartTween(Engine::RectTransform& component, const glm::vec3& to,
                                          float time) override;
};

} // namespace Velora
