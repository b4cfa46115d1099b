/*
 * Makes a case that eases an image's fill amount through PropertyTweenCase, which reads it once at
 * creation and writes it on every step.
 */
#include "velora/tween/ImageTweenCases.h"

#include "engine/ui/Image.h"
#include "velora/tween/PropertyTweenCase.h"

namespace Velora {

namespace {

float GetFillAmount(const Engine::Image& i) {
    return i.FillAmount();
}
// The value is taken by const reference because the function's type has to match
// PropertyTweenCase's Setter pointer exactly.
void SetFillAmount(Engine::Image& i, const float& v) {
    i.SetFillAmount(v);
}

} // namespace

std::shared_ptr<TweenCase> ImageTweenCases::DOFillAmount(Engine::Image& target, float resultValue, float time,
                                                         float delay, bool unscaledTime,
                                                         UpdateMethod tweenType) {
    return PropertyTweenCase<Engine::Image, float>::Start(target, resultValue, time, delay, unscaledTime,
                                                          tweenType, GetFillAmount, SetFillAmount);
}

} // namespace Velora
