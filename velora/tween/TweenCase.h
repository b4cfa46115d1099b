#pragma once

#include "engine/render/Curve.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "velora/tween/Ease.h"
#include "velora/tween/TweenCallbacks.h"
#include "velora/tween/UpdateMethod.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Velora {

class Tween;

/// One running animation: drives a value from its start to a result over a duration, shaped by an easing
/// function. Made with std::make_shared, started once; the runner drops it when it completes or is killed,
/// and whoever still holds it may go on asking it for its state.
class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    virtual ~TweenCase() = default;
    TweenCase(const TweenCase&) = delete;
    TweenCase& operator=(const TweenCase&) = delete;

    /// Slot in its phase's table while registered; -1 otherwise.
    int32_t ActiveID() const { return activeID; }
    /// True from registration until the case is killed.
    bool IsActive() const { return isActive; }
    /// Delay time already waited.
    float CurrentDelay() const { return currentDelay; }
    /// Delay before the case starts to move.
    float Delay() const { return delay; }
    /// Normalised progress; the case completes at 1 or more.
    float State() const { return state; }
    /// The phase that advances the case.
    Velora::UpdateMethod GetUpdateMethod() const { return updateMethod; }
    /// Seconds from start to result.
    float Duration() const { return duration; }
    /// True while the case is held.
    bool IsPaused() const { return isPaused; }
    /// True when the case runs on unscaled time.
    bool IsUnscaled() const { return isUnscaled; }
    /// True once the case has reached its end or was told to complete.
    bool IsCompleted() const { return isCompleted; }
    /// True once the case has been killed.
    bool IsKilling() const { return isKilling; }
    /// The scene object that owns the animated target, or null once it is gone.
    Engine::SceneObject* ParentObject() const { return parentObject.Get(); }

    /// Registers the case with the runner in its phase (once; later calls change nothing) and returns it.
    virtual std::shared_ptr<TweenCase> StartTween();
    /// False once the target no longer exists.
    virtual bool Validate() = 0;
    /// Applies the value for the current state.
    virtual void Invoke(float deltaTime) = 0;
    /// Applies the exact final value.
    virtual void DefaultComplete() = 0;

    /// Sets the delay before the case moves and restarts its wait.
    std::shared_ptr<TweenCase> SetDelay(float value);
    /// Seconds from start to result.
    std::shared_ptr<TweenCase> SetDuration(float value);
    /// Runs the case on unscaled time (it goes on while the game is paused).
    std::shared_ptr<TweenCase> SetUnscaledMode(bool value);
    /// Chooses the phase; ignored once the case has been started.
    std::shared_ptr<TweenCase> SetUpdateMethod(Velora::UpdateMethod value);
    /// Eases with a built-in curve.
    std::shared_ptr<TweenCase> SetEasing(Ease::Type type);
    /// Eases along a keyframed curve stretched over the case's progress.
    std::shared_ptr<TweenCase> SetCurveEasing(const Engine::Curve& curve);
    /// Eases with the given function; none means Linear.
    std::shared_ptr<TweenCase> SetCustomEasing(std::shared_ptr<const Ease::IEasingFunction> function);
    /// Adds a handler called once when the case completes (never when it is killed).
    std::shared_ptr<TweenCase> OnComplete(SimpleCallback callback);
    /// Holds the case where it is.
    std::shared_ptr<TweenCase> Pause();
    /// Lets a paused case go on.
    std::shared_ptr<TweenCase> Resume();
    /// Puts the progress back to 0.
    std::shared_ptr<TweenCase> Reset();

    /// The case's easing function at p.
    float Interpolate(float p) const { return easeFunction->Interpolate(p); }

    /// Stops the case without its final value or completion handlers; safe to call any number of times.
    void Kill();
    /// Finishes the case in its phase's next pass: final value, completion handlers, removal.
    void Complete();

    /// Advances the progress by one step of the runner's pass.
    void UpdateState(float deltaTime);
    /// Advances the delay wait by one step of the runner's pass.
    void UpdateDelay(float deltaTime);
    /// Calls the completion handlers once and lets them go.
    void InvokeCompleteEvent();

    /// Sets delay, duration, phase and time mode the way every creator does, then starts the case.
    std::shared_ptr<TweenCase> StartWithSettings(float time, float delaySeconds, bool unscaledTime,
                                                 Velora::UpdateMethod tweenType);

protected:
    TweenCase();
    /// Records the object whose existence keeps the case valid.
    void SetParentObject(Engine::SceneObject& owner) {
        parentObject = Engine::Ref<Engine::SceneObject>(owner);
    }
    /// True when a parent object was recorded and has since been destroyed.
    bool IsParentObjectDestroyed() const { return parentObject.IsDestroyed(); }

private:
    friend class Tween;
    std::shared_ptr<TweenCase> Self() { return weak_from_this().lock(); }

    int32_t activeID = -1;
    bool isActive = false;
    float currentDelay = 0.0f;
    float delay = 0.0f;
    float state = 0.0f;
    Velora::UpdateMethod updateMethod = Velora::UpdateMethod::Update;
    float duration = 0.0f;
    bool isPaused = false;
    bool isUnscaled = false;
    bool isCompleted = false;
    bool isKilling = false;
    bool isStarted = false;
    std::shared_ptr<const Ease::IEasingFunction> easeFunction;
    std::vector<SimpleCallback> tweenCompleted;
    Engine::Ref<Engine::SceneObject> parentObject;
};

} // namespace Velora
