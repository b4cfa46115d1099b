#pragma once

#include "velora/tween/Ease.h"
#include "velora/tween/EasingCurve.h"

namespace Velora {

/// An easing over a keyframed curve, stretched so that the curve's last key falls on progress 1.
class AnimationCurveEasingFunction : public Ease::IEasingFunction {
public:
    /// An easing along the curve.
    explicit AnimationCurveEasingFunction(EasingCurve easingCurve);

    /// The curve at p times the curve's length.
    float Interpolate(float p) const override;

private:
    EasingCurve easingCurve;
    float totalEasingTime;
};

} // namespace Velora
