/*
 * Keeps the build order and swaps the active scene for another entry. A load request is stored as
 * the pending operation, which Update advances to 0.9 and, once activation is allowed, hands to
 * Activate. Objects moved to the persistent scene belong to a separate Scene that Activate does
 * not replace.
 */
#include "engine/scene/SceneManager.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

SceneManager::SceneManager()
    : active(std::make_unique<Scene>("", -2)), persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

void SceneManager::AddToBuild(SceneDefinition definition) {
    definitions.push_back(std::move(definition));
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    SceneObject& root = object.GetTransform().Root().GetSceneObject();
    root.AdoptScene(*persistent);
}

void SceneManager::LoadScene(int buildIndex) {
    auto op = LoadSceneAsync(buildIndex);
    // Skips the simulated loading time, so the next Update can activate the scene at once.
    if (op)
        op->progress = 0.9f;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCountInBuildSettings()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build order.");
        return nullptr;
    }
    // There is one pending slot, so a later request takes the place of an unfinished one.
    pending = std::make_shared<AsyncOperation>();
    pending->buildIndex = buildIndex;
    return pending;
}

void SceneManager::OpenFirstScene() {
    if (!definitions.empty())
        Activate(0);
}

void SceneManager::Update(float unscaledDeltaTime) {
    if (!pending)
        return;
    AsyncOperation& op = *pending;
    const float seconds = definitions[static_cast<size_t>(op.buildIndex)].loadSeconds;
    if (op.progress < 0.9f)
        op.progress =
            seconds <= 0.0f ? 0.9f : std::min(0.9f, op.progress + 0.9f * unscaledDeltaTime / seconds);
    if (op.progress < 0.9f || !op.allowActivation)
        return;
    // Emptying the slot before activation lets a builder or listener request another load without
    // this one clearing it.
    std::shared_ptr<AsyncOperation> finished = std::move(pending);
    Activate(finished->buildIndex);
    finished->progress = 1.0f;
    finished->done = true;
    finished->completed.Raise();
}

void SceneManager::Activate(int buildIndex) {
    Runtime& runtime = Runtime::Get();
    std::unique_ptr<Scene> old = std::move(active);
    runtime.DestroySceneNow(*old);
    const SceneDefinition& def = definitions[static_cast<size_t>(buildIndex)];
    active = std::make_unique<Scene>(def.name, buildIndex);
    Time::MarkLevelLoaded();
    if (def.build)
        def.build(*active);
    sceneLoaded.Raise(*active);
}

} // namespace Engine
