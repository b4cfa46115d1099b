#pragma once

#include "velora/tween/Ease.h"
#include "velora/tween/EasingCurve.h"

namespace Velora {

/// An easing over a keyframed curve, stretched so that the curve's last key falls on progress 1.
class AnimationCurveEasingFunction : public Ease::IEasingFunction {
public:
    explicit AnimationCurveEasingFunction(EasingCurve easingCurve);

    float Interpolate(float p) const override;
    const EasingCurve& Curve() const { return easingCurve; }
    /// The time of the curve's last key.
    float TotalEasingTime() const { return totalEasingTime; }

private:
    EasingCurve easingCurve;
    float totalEasingTime;
};

} // namespace Velora
