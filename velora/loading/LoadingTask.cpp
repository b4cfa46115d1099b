#include "velora/loading/LoadingTask.h"

namespace Velora {

void LoadingTask::CompleteTask() {
    // A second completion (a double tap on the button that ends the task) must not run the follow-up twice.
    if (isFinished)
        return;
    isFinished = true;
    OnTaskCompleted.Raise();
}

} // namespace Velora
