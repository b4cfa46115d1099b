/*
 * Holds the settings and progress of one animation and registers it with Tween, whose passes then
 * advance it. Setters store a value and return the case's own shared pointer, so calls can be
 * chained. Complete and Kill only change flags and marks here; the final value and the removal are
 * left to the runner.
 */
#include "velora/tween/TweenCase.h"

#include "engine/runtime/Assert.h"
#include "velora/tween/AnimationCurveEasingFunction.h"
#include "velora/tween/Tween.h"

#include <algorithm>

namespace Velora {

TweenCase::TweenCase() : easeFunction(Ease::GetFunction(Ease::Type::Linear)) {}

std::shared_ptr<TweenCase> TweenCase::StartTween() {
    std::shared_ptr<TweenCase> self = Self();
    TW_ASSERT(self != nullptr, "tween cases are made with std::make_shared");
    if (self != nullptr && !isStarted) {
        // Nothing clears this flag, so a killed or finished case cannot be registered again.
        isStarted = true;
        Tween::AddTween(self, updateMethod);
    }
    return self;
}

std::shared_ptr<TweenCase> TweenCase::SetDelay(float value) {
    delay = value;
    currentDelay = 0.0f;
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetDuration(float value) {
    duration = value;
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetUnscaledMode(bool value) {
    isUnscaled = value;
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetUpdateMethod(Velora::UpdateMethod value) {
    // A registered case lives in its phase's table; moving it would strand it there.
    if (!isStarted)
        updateMethod = value;
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetEasing(Ease::Type type) {
    easeFunction = Ease::GetFunction(type);
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetCurveEasing(const Engine::Curve& curve) {
    easeFunction = std::make_shared<AnimationCurveEasingFunction>(curve);
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::SetCustomEasing(std::shared_ptr<const Ease::IEasingFunction> function) {
    // The function is never left null, because Interpolate dereferences it unchecked.
    easeFunction = function != nullptr ? std::move(function) : Ease::GetFunction(Ease::Type::Linear);
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::OnComplete(SimpleCallback callback) {
    if (callback)
        tweenCompleted.push_back(std::move(callback));
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::Pause() {
    isPaused = true;
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::Resume() {
    isPaused = false;
    return Self();
}

std::shared_ptr<TweenCase> TweenCase::Reset() {
    // Only the progress goes back: the waited delay and the completed flag keep their values.
    state = 0.0f;
    return Self();
}

void TweenCase::Kill() {
    if (isKilling)
        return;
    isActive = false;
    Tween::MarkForKilling(*this);
    isKilling = true;
}

void TweenCase::Complete() {
    isPaused = false;
    state = 1.0f;
    isCompleted = true;
}

// With a duration of 2, a step of 0.5 adds 0.25. The argument order of std::min matters: a zero
// step over a zero duration gives NaN, and the comparison then yields the first argument, 1, so
// the case still completes.
void TweenCase::UpdateState(float deltaTime) {
    // Not clamped: the last step may see a state a little above 1. A zero duration completes at once.
    state += std::min(1.0f, deltaTime / duration);
    if (state >= 1.0f)
        isCompleted = true;
}

void TweenCase::UpdateDelay(float deltaTime) {
    currentDelay += deltaTime;
}

void TweenCase::InvokeCompleteEvent() {
    // Raised once; the handlers go with it, so nothing they hold outlives the case's run.
    std::vector<SimpleCallback> handlers = std::move(tweenCompleted);
    // A handler that calls OnComplete now adds to this emptied list, not to the one being walked.
    tweenCompleted.clear();
    for (const SimpleCallback& handler : handlers)
        handler();
}

std::shared_ptr<TweenCase> TweenCase::StartWithSettings(float time, float delaySeconds, bool unscaledTime,
                                                        Velora::UpdateMethod tweenType) {
    SetDelay(delaySeconds);
    SetDuration(time);
    // Must come before StartTween, since the phase is fixed once the case has started.
    SetUpdateMethod(tweenType);
    SetUnscaledMode(unscaledTime);
    return StartTween();
}

} // namespace Velora
