#pragma once

#include "engine/runtime/Event.h"

namespace Velora {

/// One piece of work the loading screen finishes before the game scene loads. Activate starts it; the
/// task calls CompleteTask when done.
class LoadingTask {
public:
    virtual ~LoadingTask() = default;

    bool IsActive() const { return isActive; }
    bool IsFinished() const { return isFinished; }

    /// Sets the task active and starts its work.
    virtual void Activate() = 0;
    /// Marks the task finished and raises OnTaskCompleted; later calls do nothing.
    void CompleteTask();

    Engine::Event<> OnTaskCompleted;

protected:
    bool isActive = false;
    bool isFinished = false;
};

} // namespace Velora
