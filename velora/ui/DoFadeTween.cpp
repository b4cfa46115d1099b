/*
 * Gives DoTween its access to a canvas group's alpha, and hands each run to UITweenCases.
 */
#include "velora/ui/DoFadeTween.h"

#include "velora/tween/UITweenCases.h"

namespace Velora {

float DoFadeTween::TargetValue() {
    return TargetComponent()->Alpha();
}

void DoFadeTween::SetTargetValue(const float& value) {
    // Called at each run's start, so repeated loops jump back to startValue.
    TargetComponent()->SetAlpha(value);
}

std::shared_ptr<TweenCase> DoFadeTween::StartTween(Engine::CanvasGroup& component, const float& to,
                                                   float time) {
    return UITweenCases::DOFade(component, to, time);
}

} // namespace Velora
