#pragma once

#include "engine/math/MathUtils.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "velora/tween/TweenCallbacks.h"
#include "velora/tween/UpdateMethod.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Velora {

class TweenCase;
class TweenCaseCollection;

/// The one runner of every tween case. Its component hooks drive the three passes (per frame, per physics
/// step, late per frame); everything else is class-wide and reset when the runtime shuts down.
class Tween final : public Engine::Component {
public:
    /// Allocates the three slot tables; a second call only logs.
    static void Initialise(int32_t tweensUpdateCount, int32_t tweensFixedUpdateCount,
                           int32_t tweensLateUpdateCount, bool systemLogs);

    /// Registers a case in the table of a phase; other phase values register nothing.
    static void AddTween(const std::shared_ptr<TweenCase>& tween, UpdateMethod tweenType);
    /// Queues a registered case for removal at the end of its phase's next pass.
    static void MarkForKilling(TweenCase& tween);
    /// Empties a registered case's slot; the table is compacted before its next use.
    static void RemoveActiveTween(TweenCase& tween);

    /// Pauses every registered case of a phase.
    static void Pause(UpdateMethod tweenType);
    /// Resumes every registered case of a phase.
    static void Resume(UpdateMethod tweenType);
    /// Pauses the cases of all three phases.
    static void PauseAll();
    /// Resumes the cases of all three phases.
    static void ResumeAll();
    /// Kills every registered case of a phase.
    static void Remove(UpdateMethod tweenType);
    /// Kills the cases of all three phases.
    static void RemoveAll();

    /// Calls back after delay seconds; with no delay, at once and without a case.
    static std::shared_ptr<TweenCase> DelayedCall(float delay, SimpleCallback callback,
                                                  bool unscaledTime = false,
                                                  UpdateMethod tweenType = UpdateMethod::Update);
    /// Eases a number from start to result, reporting every step and finally the result itself.
    static std::shared_ptr<TweenCase> DoFloat(float startValue, float resultValue, float time,
                                              SimpleFloatCallback callback, float delay = 0.0f,
                                              bool unscaledTime = false,
                                              UpdateMethod tweenType = UpdateMethod::Update);
    /// Eases a colour from start to result, reporting every step and finally the result itself.
    static std::shared_ptr<TweenCase> DoColor(const Engine::Color& startValue,
                                              const Engine::Color& resultValue, float time,
                                              std::function<void(const Engine::Color&)> callback,
                                              bool unscaledTime = false,
                                              UpdateMethod tweenType = UpdateMethod::Update);
    /// Calls back with the case on every step until the callback completes or kills it.
    static std::shared_ptr<TweenCase> DoWaitForCondition(std::function<void(TweenCase&)> callback,
                                                         bool unscaledTime = false,
                                                         UpdateMethod tweenType = UpdateMethod::Update);
    /// Calls back once framesOffset more passes of the phase have begun.
    static std::shared_ptr<TweenCase> NextFrame(SimpleCallback callback, int32_t framesOffset = 1,
                                                bool unscaledTime = false,
                                                UpdateMethod updateMethod = UpdateMethod::Update);

    /// Runs a routine hosted by the runner's object; 0 when there is no runner or it finished at once.
    static Engine::RoutineId InvokeCoroutine(Engine::Routine routine);
    /// Stops a routine started with InvokeCoroutine; unknown handles are ignored.
    static void StopCustomCoroutine(Engine::RoutineId handle);

    /// Starts a collection that every case registered until EndTweenCaseCollection joins.
    static std::shared_ptr<TweenCaseCollection> BeginTweenCaseCollection();
    /// Ends the active collection; later cases join none.
    static void EndTweenCaseCollection();

    /// Stops the runner's routines and empties all three tables without completing or killing the cases.
    static void DestroyObject();

    /// Per-frame passes since start.
    static int32_t UpdateFramesCount();
    /// Physics-step passes since start.
    static int32_t FixedUpdateFramesCount();
    /// Late passes since start.
    static int32_t LateUpdateFramesCount();
    /// The per-frame slot table; its size is its capacity.
    static const std::vector<std::shared_ptr<TweenCase>>& UpdateTweens();
    /// The physics-step table.
    static const std::vector<std::shared_ptr<TweenCase>>& FixedTweens();
    /// The late table.
    static const std::vector<std::shared_ptr<TweenCase>>& LateTweens();
    /// Number of cases registered in a phase's table.
    static int32_t TweensCount(UpdateMethod tweenType);
    /// The logging flag given to Initialise.
    static bool SystemLogs();

protected:
    void OnCreated() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct PhaseTable;
    struct RunnerState;
    static RunnerState& Runner();
    static PhaseTable& Table(UpdateMethod method);
    static void RunPass(UpdateMethod method, float deltaTime, float unscaledDeltaTime);
    static void Compact(PhaseTable& table);
    static void ClearTable(PhaseTable& table);
    bool IsRunner() const;
};

} // namespace Velora
