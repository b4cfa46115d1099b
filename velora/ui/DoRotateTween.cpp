/*
 * Lets DoTween turn a scene object through its transform's Euler angles, with TransformTweenCases
 * running the motion.
 */
#include "velora/ui/DoRotateTween.h"

#include "velora/tween/TransformTweenCases.h"

namespace Velora {

glm::vec3 DoRotateTween::TargetValue() {
    // The component is the scene object itself, so TargetComponent() is never null here.
    return TargetComponent()->GetTransform().EulerAngles();
}

void DoRotateTween::SetTargetValue(const glm::vec3& value) {
    TargetComponent()->GetTransform().SetEulerAngles(value);
}

std::shared_ptr<TweenCase> DoRotateTween::StartTween(Engine::SceneObject& component, const glm::vec3& to,
                                                     float time) {
    return TransformTweenCases::DORotate(component, to, time);
}

} // namespace Velora
