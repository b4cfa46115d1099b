#pragma once

#include "engine/math/MathUtils.h"
#include "velora/tween/UpdateMethod.h"

#include <memory>

namespace Engine {
class Graphic;
}

namespace Velora {

class TweenCase;

/// Creators of cases on the colour of an interface graphic (an image, a text).
class GraphicTweenCases {
public:
    /// All four channels of the colour.
    static std::shared_ptr<TweenCase> DOColor(Engine::Graphic& target, const Engine::Color& resultValue,
                                              float time, float delay = 0.0f, bool unscaledTime = false,
                                              UpdateMethod tweenType = UpdateMethod::Update);
    /// The alpha alone; red, green and blue keep whatever the graphic shows at each step.
    static std::shared_ptr<TweenCase> DOFade(Engine::Graphic& target, float resultValue, float time,
                                             float delay = 0.0f, bool unscaledTime = false,
                                             UpdateMethod tweenType = UpdateMethod::Update);
};

} // namespace Velora
