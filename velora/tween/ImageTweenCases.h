#pragma once

#include "velora/tween/UpdateMethod.h"

#include <memory>

namespace Engine {
class Image;
}

namespace Velora {

class TweenCase;

/// Creators of cases on a filled interface image.
class ImageTweenCases {
public:
    /// The shown fraction of the image.
    static std::shared_ptr<TweenCase> DOFillAmount(Engine::Image& target, float resultValue, float time,
                                                   float delay = 0.0f, bool unscaledTime = false,
                                                   UpdateMethod tweenType = UpdateMethod::Update);
};

} // namespace Velora
