#pragma once

#include "velora/tween/AnimationCurveEasingFunction.h"

#include <string>

namespace Velora {

/// A named curve easing authored in the easing settings.
class CustomEasingFunction final : public AnimationCurveEasingFunction {
public:
    CustomEasingFunction(std::string name, EasingCurve easingCurve)
        : AnimationCurveEasingFunction(std::move(easingCurve)), name(std::move(name)) {}

    const std::string& Name() const { return name; }

private:
    std::string name;
};

} // namespace Velora
