/*
 * Writes the object's uniform scale on press and puts it back to exactly 1 on release or disable,
 * whatever it was before.
 */
#include "velora/ui/PressedScale.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Velora {

void PressedScale::OnPointerDown(const Engine::PointerEventData& /*eventData*/) {
    // An object without a button still reacts; only a non-interactable button blocks the press.
    const Engine::Button* button = GetSceneObject().GetComponent<Engine::Button>();
    if (button == nullptr || button->IsInteractable())
        GetTransform().SetLocalScale(glm::vec3(pressedScale));
}

void PressedScale::OnPointerUp(const Engine::PointerEventData& /*eventData*/) {
    GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void PressedScale::OnDisable() {
    GetTransform().SetLocalScale(glm::vec3(1.0f));
}

} // namespace Velora
