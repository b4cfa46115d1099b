#pragma once

#include "engine/runtime/Time.h"
#include "velora/loading/LoadingTask.h"
#include "velora/tween/Tween.h"

#include <cstdint>
#include <vector>

namespace StartUpTesting {

/// A task that counts how often its work starts and notes the frame it started in. It finishes at once,
/// after a number of seconds of real time, or never; a re-entrant one asks to be activated again first.
class ProbeTask : public Velora::LoadingTask {
public:
    enum class Finish { AtOnce, Later, Never };

    explicit ProbeTask(Finish finish = Finish::AtOnce, float seconds = 0.0f, bool reentrant = false)
        : finish(finish), seconds(seconds), reentrant(reentrant) {}

    int starts = 0;
    int64_t startFrame = -1;
    float startTime = -1.0f;

protected:
    void StartTask() override {
        starts++;
        startFrame = Engine::Time::FrameCount();
        startTime = Engine::Time::RealtimeSinceStartup();
        if (reentrant)
            Activate();
        if (finish == Finish::AtOnce)
            CompleteTask();
        else if (finish == Finish::Later)
            Velora::Tween::DelayedCall(
                seconds, [this] { CompleteTask(); }, true);
    }

private:
    Finish finish;
    float seconds;
    bool reentrant;
};

} // namespace StartUpTesting
