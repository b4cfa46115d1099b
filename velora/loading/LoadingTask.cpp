#include "velora/loading/LoadingTask.h"

namespace Velora {

void LoadingTask::Activate() {
    // Active before anything is made: the loading asks again each frame while a task is not active, and
    // work that finishes or re-enters inside StartTask must not start it a second time.
    if (isActive)
        return;
    isActive = true;
    StartTask();
}

void LoadingTask::CompleteTask() {
    // A second completion (a double tap on the button that ends the task) must not run the follow-up twice.
    if (isFinished)
        return;
    isFinished = true;
    OnTaskCompleted.Raise();
}

} // namespace Velora
