#pragma once

#include "velora/tween/Ease.h"
#include "velora/tween/UpdateMethod.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

namespace Engine {
class SceneObject;
}

namespace Velora {

class TweenCase;

/// Creators of cases on a scene object's placement. Each starts from what the object shows now and ends on
/// the result exactly.
class TransformTweenCases {
public:
    /// Local scale; a float is a uniform scale.
    static std::shared_ptr<TweenCase> DOScale(Engine::SceneObject& target, const glm::vec3& resultValue,
                                              float time, float delay = 0.0f, bool unscaledTime = false,
                                              UpdateMethod tweenType = UpdateMethod::Update);
    static std::shared_ptr<TweenCase> DOScale(Engine::SceneObject& target, float resultValue, float time,
                                              float delay = 0.0f, bool unscaledTime = false,
                                              UpdateMethod tweenType = UpdateMethod::Update);
    /// World position.
    static std::shared_ptr<TweenCase> DOMove(Engine::SceneObject& target, const glm::vec3& resultValue,
                                             float time, float delay = 0.0f, bool unscaledTime = false,
                                             UpdateMethod tweenType = UpdateMethod::Update);
    /// Local position.
    static std::shared_ptr<TweenCase> DOLocalMove(Engine::SceneObject& target, const glm::vec3& resultValue,
                                                  float time, float delay = 0.0f, bool unscaledTime = false,
                                                  UpdateMethod tweenType = UpdateMethod::Update);
    /// World Euler angles in degrees, each angle on its own (no wrap to the shorter way).
    static std::shared_ptr<TweenCase> DORotate(Engine::SceneObject& target, const glm::vec3& resultValue,
                                               float time, float delay = 0.0f, bool unscaledTime = false,
                                               UpdateMethod tweenType = UpdateMethod::Update);
    /// Local rotation, unclamped quaternion lerp.
    static std::shared_ptr<TweenCase> DOLocalRotate(Engine::SceneObject& target, const glm::quat& resultValue,
                                                    float time, float delay = 0.0f, bool unscaledTime = false,
                                                    UpdateMethod tweenType = UpdateMethod::Update);

    /// Two legs of local scale: to firstScale in firstScaleTime, then to secondScale in secondScaleTime.
    static std::shared_ptr<TweenCase>
    DOPushScale(Engine::SceneObject& target, const glm::vec3& firstScale, const glm::vec3& secondScale,
                float firstScaleTime, float secondScaleTime, Ease::Type firstScaleEasing = Ease::Type::Linear,
                Ease::Type secondScaleEasing = Ease::Type::Linear, float delay = 0.0f,
                bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
    static std::shared_ptr<TweenCase>
    DOPushScale(Engine::SceneObject& target, float firstScale, float secondScale, float firstScaleTime,
                float secondScaleTime, Ease::Type firstScaleEasing = Ease::Type::Linear,
                Ease::Type secondScaleEasing = Ease::Type::Linear, float delay = 0.0f,
                bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

    /// A uniform scale from minValue to maxValue in the first half of time and back in the second; per frame.
    static std::shared_ptr<TweenCase> DOPingPongScale(Engine::SceneObject& target, float minValue,
                                                      float maxValue, float time,
                                                      Ease::Type positiveScaleEasing,
                                                      Ease::Type negativeScaleEasing, float delay = 0.0f,
                                                      bool unscaledTime = false);
};

} // namespace Velora
