/*
 * Copies the alpha of the leader's colour to the canvas group beside it on each late update; if
 * either is missing, the group keeps its alpha.
 */
#include "content/templates/FadeWithGraphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Velora::Tidewatch::Content {

void FadeWithGraphic::LateUpdate() {
    const Engine::Graphic* graphic = leader.Get();
    Engine::CanvasGroup* group = GetSceneObject().GetComponent<Engine::CanvasGroup>();
    if (graphic != nullptr && group != nullptr)
        group->SetAlpha(graphic->GetColor().w);
}

} // namespace Velora::Tidewatch::Content
