#pragma once

#include "velora/tween/UpdateMethod.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

namespace Engine {
class Graphic;
class RectTransform;
} // namespace Engine

namespace Velora {

class TweenCase;

/// Creators of cases on an interface rectangle's placement.
class RectTransformTweenCases {
public:
    /// Anchored position of a rectangle.
    static std::shared_ptr<TweenCase> DOAnchoredPosition(Engine::RectTransform& target,
                                                         const glm::vec2& resultValue, float time,
                                                         float delay = 0.0f, bool unscaledTime = false,
                                                         UpdateMethod tweenType = UpdateMethod::Update);
    /// Anchored position of the rectangle a graphic is drawn in.
    static std::shared_ptr<TweenCase> DOAnchoredPosition(Engine::Graphic& target,
                                                         const glm::vec2& resultValue, float time,
                                                         float delay = 0.0f, bool unscaledTime = false,
                                                         UpdateMethod tweenType = UpdateMethod::Update);
    /// Anchored position of a rectangle together with its local depth.
    static std::shared_ptr<TweenCase> DOAnchoredPosition(Engine::RectTransform& target,
                                                         const glm::vec3& resultValue, float time,
                                                         float delay = 0.0f, bool unscaledTime = false,
                                                         UpdateMethod tweenType = UpdateMethod::Update);
};

} // namespace Velora
