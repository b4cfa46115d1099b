/*
 * Runs the registered tasks one after another in a coroutine, then loads the next scene in the
 * background and announces the end through an event. LoadGameScene and SimpleLoad start the same
 * routine, which for the second stops after the tasks. The routine and the static methods share
 * one per-run state, so a message or ready report can arrive while the routine waits. Manual
 * control has to be enabled before the routine checks for it, after the scene load.
 */
#include "velora/loading/GameLoading.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "velora/tween/Tween.h"

namespace Velora {

Engine::Event<float, const std::string&> GameLoading::OnLoading;
Engine::Event<> GameLoading::OnLoadingFinished;

namespace {
struct LoadingState {
    std::shared_ptr<Engine::AsyncOperation> loadingOperation;
    bool isReadyToHide = false;
    bool manualControlMode = false;
    std::string loadingMessage;
    std::vector<std::shared_ptr<LoadingTask>> loadingTasks;

    // The events are static members outside this state, so their handlers have to be cleared
    // separately.
    void OnRunEnd() {
        GameLoading::OnLoading.Clear();
        GameLoading::OnLoadingFinished.Clear();
    }
};

LoadingState& Loading() {
    return Engine::RunState<LoadingState>();
}

void Finish(const SimpleCallback& onSceneLoaded) {
    if (onSceneLoaded)
        onSceneLoaded();
    GameLoading::OnLoadingFinished.Raise();
}

// With loadScene false only the tasks run, then the finish. Every task costs at least one frame, even one
// that finishes inside its Activate. The list is walked by index: a task may register another one.
Engine::Routine LoadingRoutine(bool loadScene, SimpleCallback onSceneLoaded) {
    float startTime = 0.0f;
    if (loadScene) {
        // Clears a ready report left from before this load; one made during the tasks or the scene
        // load still counts.
        Loading().isReadyToHide = false;
        startTime = Engine::Time::RealtimeSinceStartup();
    }

    for (size_t i = 0; i < Loading().loadingTasks.size(); ++i) {
        // The copied pointer keeps the task reachable across the frame waits, even if an added
        // task makes the vector reallocate.
        const std::shared_ptr<LoadingTask> task = Loading().loadingTasks[i];
        for (;;) {
            if (!task->IsActive())
                task->Activate();
            const bool finished = task->IsFinished();
            co_await Engine::NextFrame{};
            if (finished)
                break;
        }
    }

    if (!loadScene) {
        Finish(onSceneLoaded);
        co_return;
    }

    // The scene after the loading scene, checked against the build order: a load that cannot happen is
    // never started, so nothing waits on it.
    Engine::SceneManager& scenes = Engine::Runtime::Get().Scenes();
    // With two scenes in the build and scene 0 active, index 1 is loaded; with scene 1 active,
    // index 2 is out of range and counts as missing.
    const int sceneIndex = scenes.ActiveScene().BuildIndex() + 1;
    const bool sceneMissing = sceneIndex < 0 || sceneIndex >= scenes.SceneCountInBuildSettings();
    if (sceneMissing)
        Engine::Log::Error("[Loading]: First scene is missing!");

    // Measured from before the tasks: if they took 1.5 seconds, about 0.5 remain to wait; if they
    // took 3, only the scene load can still hold the routine.
    const float finishTime = startTime + GameLoading::MINIMUM_LOADING_TIME;

    std::shared_ptr<Engine::AsyncOperation> operation;
    if (!sceneMissing) {
        operation = scenes.LoadSceneAsync(sceneIndex);
        // Activation is held back until the loop below sees progress of at least 0.9. Without an
        // operation, that loop only waits out the minimum time and the finish still follows.
        if (operation)
            operation->SetAllowSceneActivation(false);
    }
    Loading().loadingOperation = operation;

    while (!((operation == nullptr || operation->IsDone()) &&
             Engine::Time::RealtimeSinceStartup() >= finishTime)) {
        co_await Engine::NextFrame{};
        GameLoading::OnLoading.Raise(1.0f, Loading().loadingMessage);
        if (operation != nullptr && operation->Progress() >= 0.9f)
            operation->SetAllowSceneActivation(true);
    }

    if (Loading().manualControlMode) {
        // This delayed check only logs. The wait below goes on until the ready report comes, and
        // ends at once if it already has.
        Tween::DelayedCall(GameLoading::MANUAL_CONTROL_CHECK_DELAY, [] {
            if (!Loading().isReadyToHide)
                Engine::Log::Error(
                    "[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish "
                    "the loading process.");
        });
        while (!Loading().isReadyToHide)
            co_await Engine::NextFrame{};
    }

    // The frame after this lets listeners show the text before the finish is raised. The stored
    // message is left unchanged.
    GameLoading::OnLoading.Raise(1.0f, "Done");
    co_await Engine::NextFrame{};

    Finish(onSceneLoaded);
}
} // namespace

void GameLoading::AddTask(std::shared_ptr<LoadingTask> loadingTask) {
    // Null is dropped here because the routine dereferences each entry without checking.
    if (loadingTask)
        Loading().loadingTasks.push_back(std::move(loadingTask));
}

const std::vector<std::shared_ptr<LoadingTask>>& GameLoading::LoadingTasks() {
    return Loading().loadingTasks;
}

void GameLoading::SetLoadingMessage(std::string message) {
    LoadingState& s = Loading();
    s.loadingMessage = std::move(message);
    OnLoading.Raise(s.loadingOperation ? s.loadingOperation->Progress() : 0.0f, s.loadingMessage);
}

void GameLoading::LoadGameScene(SimpleCallback onSceneLoaded) {
    // Set before the routine starts, so listeners have a text during the tasks; it replaces any
    // message set earlier.
    SetLoadingMessage("Loading..");
    Tween::InvokeCoroutine(LoadingRoutine(true, std::move(onSceneLoaded)));
}

void GameLoading::SimpleLoad(SimpleCallback onSceneLoaded) {
    Tween::InvokeCoroutine(LoadingRoutine(false, std::move(onSceneLoaded)));
}

void GameLoading::MarkAsReadyToHide() {
    Loading().isReadyToHide = true;
}

void GameLoading::EnableManualControlMode() {
    Loading().manualControlMode = true;
}

bool GameLoading::IsReadyToHide() {
    return Loading().isReadyToHide;
}

bool GameLoading::ManualControlMode() {
    return Loading().manualControlMode;
}

const std::string& GameLoading::LoadingMessage() {
    return Loading().loadingMessage;
}

Engine::AsyncOperation* GameLoading::LoadingOperation() {
    return Loading().loadingOperation.get();
}

} // namespace Velora
