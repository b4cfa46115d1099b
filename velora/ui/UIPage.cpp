/*
 * Keeps the displayed flag and the page's canvas in step; a page without a canvas still tracks the
 * flag.
 */
#include "velora/ui/UIPage.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "velora/ui/UIController.h"

namespace Velora {

// Unlike DisableCanvas, leaves the game HUD's input as it is.
void UIPage::Unload() {
    isPageDisplayed = false;
    if (Engine::Canvas* own = canvas.Get())
        own->SetEnabled(false);
}

void UIPage::CacheComponents() {
    canvas = Engine::Ref<Engine::Canvas>(GetSceneObject().GetComponent<Engine::Canvas>());
    graphicRaycaster =
        Engine::Ref<Engine::GraphicRaycaster>(GetSceneObject().GetComponent<Engine::GraphicRaycaster>());
}

void UIPage::EnableCanvas() {
    isPageDisplayed = true;
    if (Engine::Canvas* own = canvas.Get())
        own->SetEnabled(true);
}

void UIPage::DisableCanvas() {
    isPageDisplayed = false;
    if (Engine::Canvas* own = canvas.Get())
        own->SetEnabled(false);
    // Runs for whichever page closes, and does nothing while no game page is registered.
    UIController::SetGameUIInputState(true);
}

} // namespace Velora
