#include "engine/adnetwork/MobileAdsEventExecutor.h"

#include "engine/adnetwork/MobileAds.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <mutex>
#include <vector>

namespace Engine {

namespace {
struct Executor {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
    // Main thread only.
    Ref<MobileAdsEventExecutor> instance;

    // Ad threads share the lock, so the executor stays where it is and empties in place; they stop
    // first, so that nothing they hand over afterwards reaches the next run.
    void OnRunEnd() {
        MobileAds::Shutdown();
        std::lock_guard lock(mutex);
        actions.clear();
        instance.Reset();
    }
};

Executor& TheExecutor() {
    return RunState<Executor>();
}
} // namespace

void MobileAdsEventExecutor::ExecuteInUpdate(std::function<void()> action) {
    if (!action)
        return;
    Executor& e = TheExecutor();
    std::lock_guard lock(e.mutex);
    e.actions.push_back(std::move(action));
}

void MobileAdsEventExecutor::Instantiate() {
    Runtime* runtime = Runtime::Current();
    Executor& e = TheExecutor();
    if (runtime == nullptr || e.instance)
        return;
    SceneObject& object = runtime->Scenes().PersistentScene().CreateObject("MobileAdsMainThreadExecutor");
    e.instance = object.AddComponent<MobileAdsEventExecutor>();
}

void MobileAdsEventExecutor::Update() {
    Executor& e = TheExecutor();
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(e.mutex);
        due.swap(e.actions);
    }
    // Actions queued while these run wait for the next frame.
    for (auto& action : due)
        action();
}

} // namespace Engine
