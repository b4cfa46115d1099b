/*
 * Shows the loading message over the game and removes the screen when loading ends. Initialise
 * prepares the object and its canvas, while enabling and disabling subscribe to and leave the
 * loading events. Those events then replace the text and finally start the fade that ends in the
 * object's destruction.
 */
#include "velora/loading/LoadingGraphics.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "velora/loading/GameLoading.h"
#include "velora/tween/GraphicTweenCases.h"
#include "velora/tween/TweenCase.h"

namespace Velora {

void LoadingGraphics::Initialise() {
    Engine::Runtime::Get().Scenes().DontDestroyOnLoad(GetSceneObject());

    if (Engine::CanvasScaler* scaler = canvasScaler.Get()) {
        const glm::vec2 screen = Engine::Canvas::ScreenSize();
        // The camera's aspect is preferred over the screen's. A zero height gives 0 and so matches
        // the width. 1536 by 2048 gives 0.75, above 0.5625, so the match is 1; 1080 by 2400 gives
        // 0.45, so it is 0.
        const float aspect =
            loadingCamera ? loadingCamera->Aspect() : (screen.y > 0.0f ? screen.x / screen.y : 0.0f);
        // Screens wider than 9:16 fit the canvas to their height, narrower ones to their width.
        scaler->SetMatchWidthOrHeight(aspect > PORTRAIT_ASPECT ? 1.0f : 0.0f);
    }

    // The screen catches every touch while it is up, so nothing under it reacts before the game is shown.
    if (Engine::Image* background = backgroundImage.Get()) {
        background->SetRaycastTarget(true);
        if (Engine::Canvas* canvas = background->GetCanvas()) {
            canvas->SetSortingOrder(SORTING_ORDER);
            if (canvas->GetSceneObject().GetComponent<Engine::GraphicRaycaster>() == nullptr)
                canvas->GetSceneObject().AddComponent<Engine::GraphicRaycaster>();
        }
    }

    if (Engine::Text* text = loadingText.Get())
        text->SetText("Loading..");
}

void LoadingGraphics::OnEnable() {
    // Both handlers capture this, so their ids are kept for OnDisable to remove them before the
    // component goes away.
    loadingHandler = GameLoading::OnLoading.Add(
        [this](float state, const std::string& message) { OnLoading(state, message); });
    finishedHandler = GameLoading::OnLoadingFinished.Add([this] { OnLoadingFinished(); });
}

void LoadingGraphics::OnDisable() {
    GameLoading::OnLoading.Remove(loadingHandler);
    GameLoading::OnLoadingFinished.Remove(finishedHandler);
}

void LoadingGraphics::OnLoading(float /*state*/, const std::string& message) {
    if (Engine::Text* text = loadingText.Get())
        text->SetText(message);
}

void LoadingGraphics::OnLoadingFinished() {
    if (Engine::Text* text = loadingText.Get())
        GraphicTweenCases::DOFade(*text, 0.0f, FADE_DURATION, 0.0f, true);
    Engine::Image* background = backgroundImage.Get();
    // Removal hangs on the background's fade; with no background there is nothing to wait for, so
    // the screen goes at once.
    if (background == nullptr) {
        Engine::Destroy(GetSceneObject());
        return;
    }
    // The callback holds a Ref instead of this, since the object may already be destroyed when the
    // fade completes.
    Engine::Ref<Engine::SceneObject> screen(GetSceneObject());
    GraphicTweenCases::DOFade(*background, 0.0f, FADE_DURATION, 0.0f, true)->OnComplete([screen] {
        if (Engine::SceneObject* object = screen.Get())
            Engine::Destroy(*object);
    });
}

} // namespace Velora
