#pragma once

#include "velora/tween/UpdateMethod.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class LayoutElement;
} // namespace Engine

namespace Velora {

class TweenCase;

/// Creators of cases on interface groups and layout elements.
class UITweenCases {
public:
    /// The alpha shared by a group of elements.
    static std::shared_ptr<TweenCase> DOFade(Engine::CanvasGroup& target, float resultValue, float time,
                                             float delay = 0.0f, bool unscaledTime = false,
                                             UpdateMethod tweenType = UpdateMethod::Update);
    /// The height a layout element asks for.
    static std::shared_ptr<TweenCase> DOPreferredHeight(Engine::LayoutElement& target, float resultValue,
                                                        float time, float delay = 0.0f,
                                                        bool unscaledTime = false,
                                                        UpdateMethod tweenType = UpdateMethod::Update);
};

} // namespace Velora
