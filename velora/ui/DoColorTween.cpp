/*
 * Gives DoTween its access to a graphic's colour, and hands each run to GraphicTweenCases.
 */
#include "velora/ui/DoColorTween.h"

#include "velora/tween/GraphicTweenCases.h"

namespace Velora {

Engine::Color DoColorTween::TargetValue() {
    return TargetComponent()->GetColor();
}

void DoColorTween::SetTargetValue(const Engine::Color& value) {
    // StartLoop writes the start colour here before each run, after its null check.
    TargetComponent()->SetColor(value);
}

std::shared_ptr<TweenCase> DoColorTween::StartTween(Engine::Graphic& component, const Engine::Color& to,
                                                    float time) {
    return GraphicTweenCases::DOColor(component, to, time);
}

} // namespace Velora
