#include "velora/loading/GameLoading.h"

#include "engine/runtime/RunState.h"

namespace Velora {

namespace {
struct State {
    std::vector<std::shared_ptr<LoadingTask>> loadingTasks;
};

State& S() {
    return Engine::RunState<State>();
}
} // namespace

void GameLoading::AddTask(std::shared_ptr<LoadingTask> loadingTask) {
    if (loadingTask)
        S().loadingTasks.push_back(std::move(loadingTask));
}

const std::vector<std::shared_ptr<LoadingTask>>& GameLoading::LoadingTasks() {
    return S().loadingTasks;
}

} // namespace Velora
