#pragma once

#include "velora/tween/AnimationCurveEasingFunction.h"

#include <string>

namespace Velora {

/// A named curve easing authored in the easing settings.
class CustomEasingFunction final : public AnimationCurveEasingFunction {
public:
    /// A curve under the name callers look it up by.
    CustomEasingFunction(std::string name, Engine::Curve easingCurve)
        : AnimationCurveEasingFunction(std::move(easingCurve)), name(std::move(name)) {}

    /// The name callers look the curve up by.
    const std::string& Name() const { return name; }

private:
    std::string name;
};

} // namespace Velora
