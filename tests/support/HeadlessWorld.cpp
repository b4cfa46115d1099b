/*
 * Starts a runtime on the headless platform and opens its single scene, so tests can create
 * objects right after construction.
 */
#include "tests/support/HeadlessWorld.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace TestSupport {

HeadlessWorld::HeadlessWorld() : runtime(platform) {
    // The scene has to be in the build list before the first one can be opened.
    runtime.Scenes().AddToBuild({"Test", {}, 0.0f});
    runtime.Scenes().OpenFirstScene();
}

Engine::Scene& HeadlessWorld::GetScene() {
    return runtime.Scenes().ActiveScene();
}

Engine::SceneObject& HeadlessWorld::Create(std::string name, Engine::SceneObject* parent) {
    return GetScene().CreateObject(std::move(name), parent != nullptr ? &parent->GetTransform() : nullptr);
}

} // namespace TestSupport
