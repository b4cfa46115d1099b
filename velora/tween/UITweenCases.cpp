/*
 * Animates interface values by pairing a small reader and writer with the generic
 * PropertyTweenCase. Each creator passes on its target, end value and timing unchanged, and the
 * case reaches the component through the two functions given to it.
 */
#include "velora/tween/UITweenCases.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "velora/tween/PropertyTweenCase.h"

namespace Velora {

namespace {

using Engine::CanvasGroup;
using Engine::LayoutElement;

float GetAlpha(const CanvasGroup& g) {
    return g.Alpha();
}
void SetAlpha(CanvasGroup& g, const float& v) {
    // Takes the value by const reference, matching the value type and accessor form that
    // PropertyTweenCase is given below.
    g.SetAlpha(v);
}
float GetPreferredHeight(const LayoutElement& e) {
    return e.PreferredHeight();
}
void SetPreferredHeight(LayoutElement& e, const float& v) {
    e.SetPreferredHeight(v);
}

} // namespace

std::shared_ptr<TweenCase> UITweenCases::DOFade(CanvasGroup& target, float resultValue, float time,
                                                float delay, bool unscaledTime, UpdateMethod tweenType) {
    // Only the end value is passed; a start value can come only from GetAlpha, so the caller need
    // not know the current alpha.
    return PropertyTweenCase<CanvasGroup, float>::Start(target, resultValue, time, delay, unscaledTime,
                                                        tweenType, GetAlpha, SetAlpha);
}

std::shared_ptr<TweenCase> UITweenCases::DOPreferredHeight(LayoutElement& target, float resultValue,
                                                           float time, float delay, bool unscaledTime,
                                                           UpdateMethod tweenType) {
    return PropertyTweenCase<LayoutElement, float>::Start(target, resultValue, time, delay, unscaledTime,
                                                          tweenType, GetPreferredHeight, SetPreferredHeight);
}

} // namespace Velora
