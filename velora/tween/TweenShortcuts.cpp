/*
 * Creates tweens that belong to no component: delays, eased floats and colours, per-step
 * conditions and frame waits. Each Tween function builds one of the private cases below and starts
 * it through StartWithSettings with a duration, delay, time scale and phase. A case does its work
 * in Invoke, while DefaultComplete supplies its end result. Condition and frame waits get a
 * practically endless duration, so they end by their own logic and not by elapsed time.
 */
#include "velora/tween/Tween.h"
#include "velora/tween/TweenCase.h"
#include "velora/tween/TweenLerp.h"

#include <limits>

namespace Velora {

namespace {

constexpr float ENDLESS = std::numeric_limits<float>::max();

/// No target, always valid, applies nothing: a timer for its completion handlers.
class DefaultCase final : public TweenCase {
public:
    bool Validate() override { return true; }
    void Invoke(float /*deltaTime*/) override {}
    void DefaultComplete() override {}
};

/// Reports an eased value between two values of any type that lerps.
template <class TValue, class TCallback> class ValueCase final : public TweenCase {
public:
    ValueCase(TValue startValue, TValue resultValue, TCallback callback)
        : startValue(startValue), resultValue(resultValue), callback(std::move(callback)) {}
    bool Validate() override { return true; }
    void Invoke(float /*deltaTime*/) override {
        // TweenLerp does not clamp, so an easing that overshoots is passed on: from 10 to 20, an
        // eased 1.1 reports 21.
        if (callback)
            callback(TweenLerp(startValue, resultValue, Interpolate(State())));
    }
    void DefaultComplete() override {
        // Reports resultValue itself rather than a last interpolation, so the receiver ends on the
        // exact value whatever the easing or rounding gave.
        if (callback)
            callback(resultValue);
    }

private:
    TValue startValue;
    TValue resultValue;
    TCallback callback;
};

/// Hands itself to the callback on every step; the callback ends it.
class ConditionCase final : public TweenCase {
public:
    explicit ConditionCase(std::function<void(TweenCase&)> callback) : callback(std::move(callback)) {}
    bool Validate() override { return true; }
    void Invoke(float /*deltaTime*/) override {
        // The callback gets the live case by reference and must end it itself; without a callback
        // nothing here does.
        if (callback)
            callback(*this);
    }
    void DefaultComplete() override {}

private:
    std::function<void(TweenCase&)> callback;
};

int32_t PassCount(UpdateMethod method) {
    switch (method) {
    case UpdateMethod::FixedUpdate:
        return Tween::FixedUpdateFramesCount();
    case UpdateMethod::LateUpdate:
        return Tween::LateUpdateFramesCount();
    case UpdateMethod::Update:
        break;
    }
    // Handles Update, and also any value outside the enum, which the switch lets through.
    return Tween::UpdateFramesCount();
}

/// Completes, and calls back, once its phase's pass count reaches the frame noted at start.
class NextFrameCase final : public TweenCase {
public:
    NextFrameCase(SimpleCallback callback, int32_t framesOffset)
        : callback(std::move(callback)), framesOffset(framesOffset) {}
    std::shared_ptr<TweenCase> StartTween() override {
        // Counted from the start, not from construction, and in the case's own phase, so the phase
        // must be set before this runs. With a pass count of 120 and an offset of 1, the case
        // completes in the first pass that reads 121 or more.
        resultFrame = PassCount(GetUpdateMethod()) + framesOffset;
        return TweenCase::StartTween();
    }
    bool Validate() override { return true; }
    void Invoke(float /*deltaTime*/) override {
        // Uses at-or-after rather than equality, so a count that has already passed resultFrame
        // still completes the case.
        if (PassCount(GetUpdateMethod()) >= resultFrame)
            Complete();
    }
    void DefaultComplete() override {
        if (callback)
            callback();
    }

private:
    SimpleCallback callback;
    int32_t framesOffset;
    int32_t resultFrame = 0;
};

} // namespace

std::shared_ptr<TweenCase> Tween::DelayedCall(float delay, SimpleCallback callback, bool unscaledTime,
                                              UpdateMethod tweenType) {
    // With no time to wait, the callback runs before this function returns and there is no case to
    // hand back; callers must expect null.
    if (delay <= 0.0f) {
        if (callback)
            callback();
        return nullptr;
    }
    auto tween = std::make_shared<DefaultCase>();
    tween->OnComplete(std::move(callback));
    // The wait is the case's duration, not its start delay, so completion falls at its end.
    return tween->StartWithSettings(delay, 0.0f, unscaledTime, tweenType);
}

std::shared_ptr<TweenCase> Tween::DoFloat(float startValue, float resultValue, float time,
                                          SimpleFloatCallback callback, float delay, bool unscaledTime,
                                          UpdateMethod tweenType) {
    return std::make_shared<ValueCase<float, SimpleFloatCallback>>(startValue, resultValue,
                                                                   std::move(callback))
        ->StartWithSettings(time, delay, unscaledTime, tweenType);
}

std::shared_ptr<TweenCase> Tween::DoColor(const Engine::Color& startValue, const Engine::Color& resultValue,
                                          float time, std::function<void(const Engine::Color&)> callback,
                                          bool unscaledTime, UpdateMethod tweenType) {
    using ColorCase = ValueCase<Engine::Color, std::function<void(const Engine::Color&)>>;
    return std::make_shared<ColorCase>(startValue, resultValue, std::move(callback))
        ->StartWithSettings(time, 0.0f, unscaledTime, tweenType);
}

std::shared_ptr<TweenCase> Tween::DoWaitForCondition(std::function<void(TweenCase&)> callback,
                                                     bool unscaledTime, UpdateMethod tweenType) {
    // The duration only has to outlast the condition; the callback decides when the wait is over.
    return std::make_shared<ConditionCase>(std::move(callback))
        ->StartWithSettings(ENDLESS, 0.0f, unscaledTime, tweenType);
}

std::shared_ptr<TweenCase> Tween::NextFrame(SimpleCallback callback, int32_t framesOffset, bool unscaledTime,
                                            UpdateMethod updateMethod) {
    // An unknown phase is refused with null here, because PassCount would otherwise treat it as
    // Update.
    if (updateMethod != UpdateMethod::Update && updateMethod != UpdateMethod::FixedUpdate &&
        updateMethod != UpdateMethod::LateUpdate)
        return nullptr;
    return std::make_shared<NextFrameCase>(std::move(callback), framesOffset)
        ->StartWithSettings(ENDLESS, 0.0f, unscaledTime, updateMethod);
}

} // namespace Velora
