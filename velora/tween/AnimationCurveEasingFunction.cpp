/*
 * Turns progress into curve time and samples there: with a last key at 2, progress 0.25 reads 0.5.
 */
#include "velora/tween/AnimationCurveEasingFunction.h"

namespace Velora {

// The length comes from the member, as the parameter is already moved from; easingCurve must stay
// declared first.
AnimationCurveEasingFunction::AnimationCurveEasingFunction(Engine::Curve curve)
    : easingCurve(std::move(curve)), totalEasingTime(easingCurve.LastKeyTime()) {}

float AnimationCurveEasingFunction::Interpolate(float p) const {
    return easingCurve.Evaluate(p * totalEasingTime);
}

} // namespace Velora
