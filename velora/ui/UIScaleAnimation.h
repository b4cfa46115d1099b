#pragma once

#include "engine/scene/Ref.h"
#include "velora/tween/TweenCallbacks.h"

#include <memory>
#include <optional>

namespace Engine {
class RectTransform;
}

namespace Velora {

class TweenCase;

/// Pops an interface rectangle in (from nothing, past its size, back to it) or out (past its size, then
/// to nothing). Embedded in the component that owns the rectangle; holds at most one running pop.
class UIScaleAnimation {
public:
    /// An animation without a rectangle yet.
    UIScaleAnimation() = default;
    /// An animation of the given rectangle.
    explicit UIScaleAnimation(Engine::RectTransform& rect);

    /// The animated rectangle, or null when none is set or it is gone.
    Engine::RectTransform* RectTransform() const { return rect.Get(); }
    /// Chooses the animated rectangle.
    void SetRectTransform(Engine::RectTransform& value);

    /// Grows from 0 past scaleMultiplier and settles on 1; immediately: scale 1 and onCompleted at once.
    void Show(float scaleMultiplier = 1.1f, float duration = 0.5f, float delay = 0.0f,
              bool immediately = false, SimpleCallback onCompleted = {});
    /// Swells to scaleMultiplier and shrinks to 0; immediately: scale 0 and onCompleted at once.
    void Hide(float scaleMultiplier = 1.1f, float duration = 0.5f, float delay = 0.0f,
              bool immediately = false, SimpleCallback onCompleted = {});

    /// The running pop, if one was started.
    const std::shared_ptr<TweenCase>& ScaleTweenCase() const { return scaleTweenCase; }

private:
    void Pop(std::optional<float> startScale, float scaleMultiplier, float endScale, float firstTime,
             float secondTime, float delay, bool immediately, SimpleCallback onCompleted);

    Engine::Ref<Engine::RectTransform> rect;
    std::shared_ptr<TweenCase> scaleTweenCase;
};

} // namespace Velora
