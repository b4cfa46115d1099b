#include "content/scenes/GameRuntime.h"

#include "content/scenes/CoreServices.h"
#include "content/scenes/GameScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <utility>

namespace Velora::Tidewatch::Content {

GameRuntime::GameRuntime(Engine::Platform& platform, SceneStep adjust) : runtime(platform) {
    runtime.Scenes().AddToBuild({"Game",
                                 [adjust = std::move(adjust)](Engine::Scene& scene) {
                                     StartCoreServices(scene);
                                     BuildGameScene(scene);
                                     if (adjust)
                                         adjust(scene);
                                 },
                                 0.0f});
    runtime.Scenes().OpenFirstScene();
}

} // namespace Velora::Tidewatch::Content
