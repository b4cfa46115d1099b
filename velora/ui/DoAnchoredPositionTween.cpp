/*
 * Connects DoTween's loop logic to a rectangle: the base places it at the start value, then
 * RectTransformTweenCases moves it.
 */
#include "velora/ui/DoAnchoredPositionTween.h"

#include "velora/tween/RectTransformTweenCases.h"

namespace Velora {

glm::vec3 DoAnchoredPositionTween::TargetValue() {
    // The base checks that the component exists before it calls this or the writer.
    return TargetComponent()->AnchoredPosition3D();
}

void DoAnchoredPositionTween::SetTargetValue(const glm::vec3& value) {
    TargetComponent()->SetAnchoredPosition3D(value);
}

std::shared_ptr<TweenCase> DoAnchoredPositionTween::StartTween(Engine::RectTransform& component,
                                                               const glm::vec3& to, float time) {
    return RectTransformTweenCases::DOAnchoredPosition(component, to, time);
}

} // namespace Velora
