#pragma once

#include "engine/render/Curve.h"
#include "velora/tween/Ease.h"

namespace Velora {

/// An easing over a keyframed curve, stretched so that the curve's last key falls on progress 1.
class AnimationCurveEasingFunction : public Ease::IEasingFunction {
public:
    /// An easing along the curve.
    explicit AnimationCurveEasingFunction(Engine::Curve easingCurve);

    /// The curve at p times the curve's length.
    float Interpolate(float p) const override;

private:
    Engine::Curve easingCurve;
    float totalEasingTime;
};

} // namespace Velora
