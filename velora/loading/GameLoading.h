#pragma once

#include "velora/loading/LoadingTask.h"

#include <memory>
#include <vector>

namespace Velora {

/// The loading screen's list of tasks to finish before the game scene loads, in order of registration.
/// Class-wide; emptied when the runtime shuts down.
class GameLoading {
public:
    /// Appends a task.
    static void AddTask(std::shared_ptr<LoadingTask> loadingTask);
    /// The registered tasks.
    static const std::vector<std::shared_ptr<LoadingTask>>& LoadingTasks();
};

} // namespace Velora
