/*
 * Answers a graphic's questions about its surroundings by walking the hierarchy on each call, with
 * nothing cached.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    return GetSceneObject().GetComponentInParent<Canvas>();
}

float Graphic::InheritedAlpha() const {
    return CanvasGroup::InheritedAlpha(GetSceneObject());
}

// The walk does not stop at the nearest canvas, because a disabled one anywhere above hides the
// graphic. Alpha plays no part, so a fully faded graphic still counts as drawn.
bool Graphic::IsDrawn() const {
    if (!IsActiveAndEnabled() || GetRectTransform() == nullptr)
        return false;
    bool underCanvas = false;
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
        if (const Canvas* canvas = t->GetSceneObject().GetComponent<Canvas>()) {
            if (!canvas->Enabled())
                return false;
            underCanvas = true;
        }
    }
    return underCanvas;
}

void Graphic::SetRaycastTarget(bool value) {
    if (raycastTarget == value)
        return;
    raycastTarget = value;
    // The draw list stores this flag in its items, so it must be told to rebuild.
    GetTransform().NoteLayoutChange();
}

void Graphic::OnCreated() {
    RectTransform::Of(GetSceneObject());
}

} // namespace Engine
