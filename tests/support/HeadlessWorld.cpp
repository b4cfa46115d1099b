#include "tests/support/TestRuntime.h"

namespace TestSupport {

TestRuntime::TestRuntime() : runtime(platform) {
    runtime.Scenes().AddToBuild({"Test", {}, 0.0f});
    runtime.Scenes().OpenFirstScene();
}

Engine::SceneObject& TestRuntime::Create(std::string name, Engine::SceneObject* parent) {
    return runtime.Scenes().ActiveScene().CreateObject(std::move(name),
                                                       parent != nullptr ? &parent->GetTransform() : nullptr);
}

} // namespace TestSupport
