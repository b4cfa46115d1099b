/*
 * A click reaches the listeners only if the button's own flag, its live state and the enabled
 * canvas groups from its object upward all allow it at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::InheritedInteractable(GetSceneObject());
}

void Button::OnPointerClick(const PointerEventData& /*eventData*/) {
    if (IsInteractable())
        onClick.Raise();
}

} // namespace Engine
