#pragma once

#include "engine/runtime/Event.h"
#include "velora/loading/LoadingTask.h"
#include "velora/tween/TweenCallbacks.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AsyncOperation;
}

namespace Velora {

/// The loading of the game: the registered tasks, then the scene after the loading scene in the
/// background, with the loading screen up for at least MINIMUM_LOADING_TIME. Class-wide; reset when the
/// runtime shuts down.
class GameLoading {
public:
    /// Seconds of real time the loading screen stays up at the least, tasks included.
    static constexpr float MINIMUM_LOADING_TIME = 2.0f;
    /// Seconds after which a manual-control loading still waiting for its ready report is logged.
    static constexpr float MANUAL_CONTROL_CHECK_DELAY = 10.0f;

    /// Appends a task; they run in order of registration.
    static void AddTask(std::shared_ptr<LoadingTask> loadingTask);
    /// The registered tasks.
    static const std::vector<std::shared_ptr<LoadingTask>>& LoadingTasks();

    /// Stores the message and raises OnLoading with the background load's progress (0 without one).
    static void SetLoadingMessage(std::string message);
    /// Runs the tasks, then loads the next scene of the build order; onSceneLoaded (may be empty) is
    /// called once the loading is over, just before OnLoadingFinished. Runs on the tween engine's runner.
    static void LoadGameScene(SimpleCallback onSceneLoaded);
    /// Runs the tasks only, without a scene load, minimum time or message.
    static void SimpleLoad(SimpleCallback onSceneLoaded);

    /// The game scene says that the loading screen may go.
    static void MarkAsReadyToHide();
    /// The loading waits for MarkAsReadyToHide before it finishes.
    static void EnableManualControlMode();

    static bool IsReadyToHide();
    static bool ManualControlMode();
    /// The last message set.
    static const std::string& LoadingMessage();
    /// The background load of the game scene, or null before it starts or when there is none.
    static Engine::AsyncOperation* LoadingOperation();

    /// Progress (0 to 1) and message for the loading screen.
    static Engine::Event<float, const std::string&> OnLoading;
    /// The loading is over.
    static Engine::Event<> OnLoadingFinished;
};

} // namespace Velora
