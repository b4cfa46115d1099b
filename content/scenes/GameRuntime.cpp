/*
 * Registers the scenes as build callbacks and then opens the first, so what a run contains is
 * settled in the constructor. Both routes share the same start-up settings and the same
 * game-building callback; they differ in whether loading is a scene of its own or the head of the
 * game scene.
 */
#include "content/scenes/GameRuntime.h"

#include "content/scenes/DevPanel.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/settings/GameInitSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "velora/init/Initialiser.h"
#include "velora/init/ProjectInitSettings.h"

#include <memory>
#include <utility>

namespace Velora::Tidewatch::Content {

GameRuntime::GameRuntime(Engine::Platform& platform, SceneStep adjust, GameStartOptions options)
    : runtime(platform) {
    std::shared_ptr<const ProjectInitSettings> initSettings = GameInitSettings(options);
    // The adjust step comes last, so it can also reach the developer panel. An empty step is
    // skipped.
    auto buildGame = [adjust = std::move(adjust),
                      developerPanel = options.developerPanel](Engine::Scene& scene) {
        BuildGameScene(scene);
        if (developerPanel)
            BuildDevPanel(scene);
        if (adjust)
            adjust(scene);
    };
    if (options.loadingScene) {
        runtime.Scenes().AddToBuild(
            {LOADING_SCENE, [initSettings](Engine::Scene& scene) { BuildLoadingScene(scene, initSettings); },
             0.0f});
        runtime.Scenes().AddToBuild({GAME_SCENE, std::move(buildGame), GAME_SCENE_LOAD_SECONDS});
    } else {
        runtime.Scenes().AddToBuild({GAME_SCENE,
                                     [initSettings, buildGame = std::move(buildGame)](Engine::Scene& scene) {
                                         // The order matters: this creates the Initialiser that
                                         // the next call runs, and the game scene needs the
                                         // start-up services in place.
                                         BuildLoadingScene(scene, initSettings);
                                         // No scene follows: the loading only runs its tasks (there are
                                         // none without the consent panel) and finishes.
                                         Initialiser::Initialise(false);
                                         buildGame(scene);
                                     },
                                     0.0f});
    }
    // Opening comes after registration, since the build order must hold a scene by then.
    runtime.Scenes().OpenFirstScene();
}

} // namespace Velora::Tidewatch::Content
