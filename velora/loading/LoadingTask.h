#pragma once

#include "engine/runtime/Event.h"

namespace Velora {

/// One piece of work the loading finishes before the game scene loads. Activate starts it; the task
/// calls CompleteTask when done.
class LoadingTask {
public:
    virtual ~LoadingTask() = default;

    bool IsActive() const { return isActive; }
    bool IsFinished() const { return isFinished; }

    /// Sets the task active, then starts its work; a task already active is left alone.
    void Activate();
    /// Marks the task finished and raises OnTaskCompleted; later calls do nothing.
    void CompleteTask();

    Engine::Event<> OnTaskCompleted;

protected:
    LoadingTask() = default;
    /// Starts the task's work; runs once, with the task already active.
    virtual void StartTask() = 0;

private:
    bool isActive = false;
    bool isFinished = false;
};

} // namespace Velora
