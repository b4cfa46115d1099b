#include "content/scenes/LoadingScene.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "velora/init/Initialiser.h"
#include "velora/init/ProjectInitSettings.h"
#include "velora/init/ScreenSettings.h"

#include <utility>

namespace Velora::Tidewatch::Content {

namespace {
// System windows sit over the game's pages.
constexpr int SYSTEM_CANVAS_SORTING_ORDER = 5000;

// 60 frames a second whatever the display offers (a phone's battery matters more than a faster menu),
// and the screen never dims while the game is open.
ScreenSettings GameScreenSettings() {
    ScreenSettings settings;
    settings.setFrameRateAutomatically = false;
    settings.defaultFrameRate = ScreenSettings::AllowedFrameRates::Rate60;
    settings.sleepTimeout = -1;
    return settings;
}
} // namespace

void BuildLoadingScene(Engine::Scene& scene, std::shared_ptr<const ProjectInitSettings> initSettings) {
    Engine::SceneObject& holder = scene.CreateObject("Initialiser");
    // The canvas is made first: the initialiser takes it, and builds the modules, as soon as it is added.
    Engine::SceneObject& canvasObject = scene.CreateObject("System Canvas", &holder.GetTransform());
    Engine::RectTransform::Of(canvasObject);
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(SYSTEM_CANVAS_SORTING_ORDER);
    canvasObject.AddComponent<Engine::CanvasScaler>();
    canvasObject.AddComponent<Engine::GraphicRaycaster>();
    holder.AddComponent<Initialiser>(std::move(initSettings), GameScreenSettings(),
                                     Engine::Ref<Engine::Canvas>(&canvas));
}

} // namespace Velora::Tidewatch::Content
