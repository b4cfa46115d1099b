/*
 * Runs a per-frame countdown as a routine and mirrors the time left on a ring. Init stores the
 * share and goes through ResetTimer, which stops an old routine and sets the times that the
 * routine started by RunCountdown then uses up. The routine id is shared by these methods: 0 means
 * there is nothing to stop. Reaching zero swaps the bar for the cross and calls the callback;
 * stopping early does neither.
 */
#include "game/actors/WaitingTimerBehaviour.h"

#include "engine/math/MathUtils.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/controllers/LevelController.h"

namespace Velora::Tidewatch {

void WaitingTimerBehaviour::Init(float waitingPercentage,
                                 std::function<void()> onCountdownCompletedCallback) {
    currentWaitingPercentage = waitingPercentage;
    ResetTimer();
    CountdownCompletedCallback = std::move(onCountdownCompletedCallback);
}

void WaitingTimerBehaviour::ResetTimer() {
    StopCountdown();
    if (Engine::Image* fill = fillImage.Get())
        fill->SetFillAmount(currentWaitingPercentage);
    maxWaitingTime = LevelController::WaitingTimeLength();
    // A share of 0.5 of a 20-second wait leaves 10 seconds, while maxWaitingTime stays 20, so the
    // ring starts half full.
    timeLeft = LevelController::WaitingTimeLength() * currentWaitingPercentage;
    if (Engine::SceneObject* cross = crossImageObject.Get())
        cross->SetActive(false);
    if (Engine::SceneObject* bar = fillBarObject.Get())
        bar->SetActive(true);
    ShowLateMark(currentWaitingPercentage < lateShare);
    ShowTimer();
}

void WaitingTimerBehaviour::RunCountdown() {
    CountdownCoroutineRef = StartRoutine(Countdown());
}

void WaitingTimerBehaviour::StopCountdown() {
    if (CountdownCoroutineRef == 0)
        return;
    StopRoutine(CountdownCoroutineRef);
    CountdownCoroutineRef = 0;
}

void WaitingTimerBehaviour::ShowTimer() {
    if (Engine::Canvas* canvas = canvasRef.Get())
        canvas->SetEnabled(true);
}

void WaitingTimerBehaviour::HideTimer() {
    StopCountdown();
    if (Engine::Canvas* canvas = canvasRef.Get())
        canvas->SetEnabled(false);
}

void WaitingTimerBehaviour::InitTimerForLevelEditor(float waitingPercentage) {
    if (Engine::Image* fill = fillImage.Get())
        fill->SetFillAmount(waitingPercentage);
    ShowLateMark(waitingPercentage < lateShare);
}

void WaitingTimerBehaviour::ShowLateMark(bool shown) {
    Engine::SceneObject* mark = lateMarkObject.Get();
    // Countdown calls this every frame, so the object is touched only when its state has to
    // change.
    if (mark != nullptr && mark->ActiveSelf() != shown)
        mark->SetActive(shown);
}

bool WaitingTimerBehaviour::IsCountingDown() const {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    // The id alone does not prove it: a countdown with no time left ends inside StartRoutine, and
    // RunCountdown stores its id afterwards.
    return CountdownCoroutineRef != 0 && runtime != nullptr &&
           runtime->Routines().IsRunning(CountdownCoroutineRef);
}

Engine::Routine WaitingTimerBehaviour::Countdown() {
    // The fill shown in a frame is the value before that frame's time is taken off.
    while (timeLeft > 0.0f) {
        const float share = Engine::Math::Clamp01(timeLeft / maxWaitingTime);
        if (Engine::Image* fill = fillImage.Get())
            fill->SetFillAmount(share);
        ShowLateMark(share < lateShare);
        timeLeft -= Engine::Time::DeltaTime();
        co_await Engine::NextFrame{};
    }
    // Cleared before the callback, so that a callback that resets or hides the timer does not try
    // to stop the routine it is running in.
    CountdownCoroutineRef = 0;
    ShowLateMark(false);
    if (Engine::SceneObject* cross = crossImageObject.Get())
        cross->SetActive(true);
    if (Engine::SceneObject* bar = fillBarObject.Get())
        bar->SetActive(false);
    if (CountdownCompletedCallback)
        CountdownCompletedCallback();
}

} // namespace Velora::Tidewatch
