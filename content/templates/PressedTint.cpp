/*
 * Remembers each graphic's colour on press and puts it back on release, so a colour set in between
 * is lost.
 */
#include "content/templates/PressedTint.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Velora::Tidewatch::Content {

void PressedTint::OnPointerDown(const Engine::PointerEventData& /*eventData*/) {
    // A second press before the release would store the darkened colours as the released ones and
    // darken them again, to 0.64.
    if (!tinted.empty())
        return;
    for (Engine::Graphic* graphic : GetSceneObject().GetComponentsInChildren<Engine::Graphic>()) {
        const Engine::Color colour = graphic->GetColor();
        tinted.push_back({Engine::Ref<Engine::Graphic>(graphic), colour});
        graphic->SetColor(
            {colour.x * PRESSED_SHARE, colour.y * PRESSED_SHARE, colour.z * PRESSED_SHARE, colour.w});
    }
}

void PressedTint::OnPointerUp(const Engine::PointerEventData& /*eventData*/) {
    for (const Tinted& t : tinted)
        if (Engine::Graphic* graphic = t.graphic.Get())
            graphic->SetColor(t.released);
    tinted.clear();
}

} // namespace Velora::Tidewatch::Content
