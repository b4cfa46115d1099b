#pragma once

#include "engine/render/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "velora/tween/Ease.h"
#include "velora/tween/Tween.h"
#include "velora/tween/TweenCase.h"
#include "velora/tween/TweenExtensions.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace Velora {

/// Animates one property of a component on the same scene object while the object is enabled: from or to
/// an authored value, once or in a loop (repeat, back and forth, or ever increasing). C is the animated
/// component (the scene object itself for its placement), T the value type. Disabling stops it where it
/// is; each enabling starts it again from the values of that moment.
template <class C, class T> class DoTween : public Engine::Component {
public:
    /// How a loop's next run relates to the last.
    enum class LoopType : int32_t { Repeat = 0, Yoyo = 1, Increment = 2 };
    /// Whether the authored value is where a run starts or where it ends.
    enum class TweenTargetType : int32_t { From = 0, To = 1 };

    /// Seconds of one run.
    float duration = 1.0f;
    /// Seconds before the first run only.
    float delay = 0.0f;
    /// Easing of every run, unless a custom curve is used.
    Ease::Type easing = Ease::Type::Linear;
    /// Uses customCurve instead of easing.
    bool hasCustomCurve = false;
    /// The easing curve used when hasCustomCurve is set.
    Engine::Curve customCurve;
    /// Number of runs; a count the runs never reach (0 or less) runs until the object is disabled.
    int32_t loopAmount = 1;
    /// How runs follow each other.
    LoopType loopType = LoopType::Repeat;
    /// Whether target is the start or the end of the first run.
    TweenTargetType type = TweenTargetType::To;
    /// The authored value.
    T target{};

    /// The animated component, found on the same scene object on first use; null when there is none.
    C* TargetComponent() {
        if constexpr (std::is_same_v<C, Engine::SceneObject>) {
            return &GetSceneObject();
        } else {
            if (targetComponent.Get() == nullptr)
                targetComponent = Engine::Ref<C>(GetSceneObject().template GetComponent<C>());
            return targetComponent.Get();
        }
    }
    /// Runs started since the last enabling.
    int32_t LoopId() const { return loopId; }
    /// The running run's case.
    const std::shared_ptr<TweenCase>& GetTweenCase() const { return tweenCase; }
    /// The component's value when this component was created.
    const T& InitialValue() const { return initialValue; }
    /// Where the current run starts.
    const T& StartValue() const { return startValue; }
    /// Where the current run ends.
    const T& EndValue() const { return endValue; }

protected:
    DoTween() = default;

    /// The animated component's current value.
    virtual T TargetValue() = 0;
    /// Writes the animated component's value.
    virtual void SetTargetValue(const T& value) = 0;
    /// Starts the member's tween of the component from its current value to the end value over the
    /// run's duration (no delay, scaled time, per-frame phase).
    virtual std::shared_ptr<TweenCase> StartTween(C& component, const T& to, float time) = 0;

    void OnCreated() override {
        if (TargetComponent() != nullptr)
            initialValue = TargetValue();
    }

    void OnEnable() override {
        if (type == TweenTargetType::To) {
            startValue = initialValue;
            endValue = target;
        } else {
            startValue = target;
            endValue = initialValue;
        }
        loopId = 0;
        StartLoop(delay);
    }

    /// Starts one run from the start value, after runDelay.
    virtual void StartLoop(float runDelay) {
        C* component = TargetComponent();
        if (component == nullptr)
            return;
        SetTargetValue(startValue);
        tweenCase = StartTween(*component, endValue, duration);
        ++loopId;
        tweenCase->SetDelay(runDelay);
        if (hasCustomCurve)
            tweenCase->SetCurveEasing(customCurve);
        else
            tweenCase->SetEasing(easing);
        if (loopId == loopAmount)
            return;
        Engine::Ref<DoTween> self(this);
        tweenCase->OnComplete([self, instant = duration <= 0.0f] {
            DoTween* owner = self.Get();
            if (owner == nullptr)
                return;
            // A run that takes no time would start its successor in the same pass, forever: such a loop
            // waits for the next pass, as the loop's case so that disabling stops the wait as well.
            if (instant)
                owner->tweenCase = Tween::NextFrame([self] {
                    if (DoTween* next = self.Get())
                        next->OnComplete();
                });
            else
                owner->OnComplete();
        });
    }

    /// Prepares and starts the next run of the loop.
    virtual void OnComplete() {
        if (loopType == LoopType::Increment)
            IncrementLoopChangeValues();
        else if (loopType == LoopType::Yoyo)
            std::swap(startValue, endValue);
        StartLoop(0.0f);
    }

    /// The next run continues from the last end by the same step.
    virtual void IncrementLoopChangeValues() {
        const T step = endValue - startValue;
        startValue = endValue;
        endValue = endValue + step;
    }

    void OnDisable() override { TweenExtensions::KillActive(tweenCase); }

private:
    Engine::Ref<C> targetComponent;
    int32_t loopId = 0;
    std::shared_ptr<TweenCase> tweenCase;
    T initialValue{};
    T startValue{};
    T endValue{};
};

} // namespace Velora
