#include "velora/ui/UIScaleAnimation.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "velora/tween/TransformTweenCases.h"
#include "velora/tween/TweenCase.h"
#include "velora/tween/TweenExtensions.h"

#include <optional>

namespace Velora {

namespace {
// Share of the pop spent on the larger of its two legs.
constexpr float LONG_LEG = 0.64f;
constexpr float SHORT_LEG = 0.36f;
} // namespace

UIScaleAnimation::UIScaleAnimation(Engine::RectTransform& rect) : rect(rect) {}

void UIScaleAnimation::SetRectTransform(Engine::RectTransform& value) {
    rect = Engine::Ref<Engine::RectTransform>(value);
}

void UIScaleAnimation::Show(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    Pop(0.0f, scaleMultiplier, 1.0f, duration * LONG_LEG, duration * SHORT_LEG, delay, immediately,
        std::move(onCompleted));
}

void UIScaleAnimation::Hide(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    Pop(std::nullopt, scaleMultiplier, 0.0f, duration * SHORT_LEG, duration * LONG_LEG, delay, immediately,
        std::move(onCompleted));
}

void UIScaleAnimation::Pop(std::optional<float> startScale, float scaleMultiplier, float endScale,
                           float firstTime, float secondTime, float delay, bool immediately,
                           SimpleCallback onCompleted) {
    TweenExtensions::KillActive(scaleTweenCase);
    Engine::RectTransform* target = rect.Get();
    // Without a rectangle there is nothing to wait for; the caller still hears that the pop is over.
    if (immediately || target == nullptr) {
        if (target != nullptr)
            target->GetTransform().SetLocalScale(glm::vec3(endScale));
        if (onCompleted)
            onCompleted();
        return;
    }
    Engine::SceneObject& object = target->GetSceneObject();
    // A show starts from nothing; a hide starts from the scale the rectangle shows.
    if (startScale)
        object.GetTransform().SetLocalScale(glm::vec3(*startScale));
    scaleTweenCase =
        TransformTweenCases::DOPushScale(object, scaleMultiplier, endScale, firstTime, secondTime,
                                         Ease::Type::CubicOut, Ease::Type::CubicIn, delay);
    scaleTweenCase->OnComplete(std::move(onCompleted));
}

} // namespace Velora
