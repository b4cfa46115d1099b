/*
 * Lets DoTween resize a scene object through its transform's local scale, with TransformTweenCases
 * running the motion.
 */
#include "velora/ui/DoScaleTween.h"

#include "velora/tween/TransformTweenCases.h"

namespace Velora {

glm::vec3 DoScaleTween::TargetValue() {
    // Read once at creation; later enablings reuse that stored scale as their initial value.
    return TargetComponent()->GetTransform().LocalScale();
}

void DoScaleTween::SetTargetValue(const glm::vec3& value) {
    TargetComponent()->GetTransform().SetLocalScale(value);
}

std::shared_ptr<TweenCase> DoScaleTween::StartTween(Engine::SceneObject& component, const glm::vec3& to,
                                                    float time) {
    return TransformTweenCases::DOScale(component, to, time);
}

} // namespace Velora
