#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

/// One scene of the build order: its name, the builder that creates its objects, and how long loading
/// it in the background takes (the stand-in for reading it from disk).
struct SceneDefinition {
    std::string name;
    std::function<void(Scene&)> build;
    float loadSeconds = 0.0f;
};

/// A background scene load: progress runs to 0.9 while loading, then waits until activation is allowed;
/// at the next frame start the old scene goes, the new one is built, and progress becomes 1.
class AsyncOperation {
public:
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    bool AllowSceneActivation() const { return allowActivation; }
    void SetAllowSceneActivation(bool allow) { allowActivation = allow; }
    /// Raised once the scene is active.
    Event<> completed;

private:
    friend class SceneManager;
    int buildIndex = 0;
    float progress = 0.0f;
    bool allowActivation = true;
    bool done = false;
};

/// Opens scenes in build order. Only one scene is active at a time, plus the scene of objects kept alive
/// across loads.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// Appends a scene to the build order.
    void AddToBuild(SceneDefinition definition);
    int SceneCountInBuildSettings() const { return static_cast<int>(definitions.size()); }
    /// Number of scenes open now, the active one included (0 before the first load).
    int SceneCount() const { return active != nullptr && active->BuildIndex() >= 0 ? 1 : 0; }

    /// The scene new objects go to (an empty unnamed scene before any load).
    Scene& ActiveScene() { return *active; }
    /// Holds objects that survive scene loads.
    Scene& PersistentScene() { return *persistent; }
    /// Keeps the object (a root; a child takes its root along) alive across scene loads.
    void DontDestroyOnLoad(SceneObject& object);

    /// Replaces the active scene with this one at the next frame start.
    void LoadScene(int buildIndex);
    /// Starts loading in the background; activation waits for AllowSceneActivation.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    /// Builds the first scene of the build order at once (the engine opening its first scene).
    void OpenFirstScene();

    /// Raised after a scene has been built and made active.
    Event<Scene&> sceneLoaded;

private:
    friend class Runtime;
    /// Advances the background load and activates a scene whose turn has come.
    void Update(float unscaledDeltaTime);
    void Activate(int buildIndex);

    std::vector<SceneDefinition> definitions;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::shared_ptr<AsyncOperation> pending;
};

} // namespace Engine
