#pragma once

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace Engine {
class Canvas;
class Image;
} // namespace Engine

namespace Velora::Tidewatch {

/// A swimmer's countdown ring: a small world-space canvas whose radial fill shows the time left and
/// whose cross shows that the time is up; a late mark shows while less than lateShare is left, so no
/// state is told by colour alone. The countdown runs in frame time.
class WaitingTimerBehaviour : public Engine::Component {
public:
    /// The ring's canvas; enabling and disabling it shows and hides the whole ring.
    Engine::Ref<Engine::Canvas> canvasRef;
    /// The fill image; its fill amount shows the time left.
    Engine::Ref<Engine::Image> fillImage;
    /// Shown when the time is up.
    Engine::Ref<Engine::SceneObject> crossImageObject;
    /// Shown while time remains but less than lateShare of the full waiting time.
    Engine::Ref<Engine::SceneObject> lateMarkObject;
    float lateShare = 0.25f;
    /// Holds the fill; shown while time remains.
    Engine::Ref<Engine::SceneObject> fillBarObject;

    /// Run once when the countdown reaches zero.
    std::function<void()> CountdownCompletedCallback;

    /// Takes the share, resets the ring, then keeps the completion callback.
    void Init(float waitingPercentage, std::function<void()> onCountdownCompletedCallback);
    /// Stops a running countdown and shows the ring full to the share, with the time it stands for.
    void ResetTimer();
    /// Starts the countdown; its first step runs before this returns.
    void RunCountdown();
    /// Stops a running countdown and nothing else.
    void StopCountdown();
    /// Enables the ring's canvas.
    void ShowTimer();
    /// Stops a running countdown, then disables the ring's canvas.
    void HideTimer();
    /// Shows a share on the ring without starting anything (level editing).
    void InitTimerForLevelEditor(float waitingPercentage);

    /// Seconds left.
    float TimeLeft() const { return timeLeft; }
    /// True while the countdown routine runs.
    bool IsCountingDown() const;

private:
    Engine::Routine Countdown();
    void ShowLateMark(bool shown);

    float currentWaitingPercentage = 0.0f;
    float maxWaitingTime = 0.0f;
    float timeLeft = 0.0f;
    Engine::RoutineId CountdownCoroutineRef = 0;
};

} // namespace Velora::Tidewatch
