#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/IPointerClickHandler.h"

namespace Engine {

/// Calls its click listeners when its element (or an element below it without a click handler) is
/// clicked, while it is interactable. A button that is not interactable still takes the click, so the
/// click does not fall through to a parent.
class Button : public Component, public IPointerClickHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Interactable, live, and not inside a canvas group that forbids interaction.
    bool IsInteractable() const;

    void OnPointerClick(const PointerEventData& eventData) override;

    /// Raised on each click while the button is interactable.
    Event<> onClick;

private:
    bool interactable = true;
};

} // namespace Engine
