/*
 * Instantiates the loading screen at start-up, if a template is set, and switches on manual
 * control if asked.
 */
#include "velora/loading/GameLoadingInitModule.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "velora/loading/GameLoading.h"
#include "velora/loading/LoadingGraphics.h"

namespace Velora {

void GameLoadingInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    if (loadingCanvasObject.IsSet()) {
        Engine::SceneObject& screen = Engine::Instantiate(loadingCanvasObject);
        Engine::Transform& placement = screen.GetTransform();
        placement.SetLocalPosition(glm::vec3(0.0f));
        // glm::quat takes w first, so this is the identity rotation.
        placement.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        placement.SetLocalScale(glm::vec3(1.0f));
        if (LoadingGraphics* graphics = screen.GetComponentInChildren<LoadingGraphics>(true))
            graphics->Initialise();
    }
    // The mode is only ever switched on here; a false setting leaves it as it was.
    if (manualControlMode)
        GameLoading::EnableManualControlMode();
}

} // namespace Velora
