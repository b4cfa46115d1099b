/*
 * Turns a trigger contact into calls on the touched object and the boat. The Interact call comes
 * first and does not depend on the tag, so an obstacle can react before the boat's crash is
 * handled; the tag then picks saving or sinking.
 */
#include "game/actors/BoatCollisionDetector.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/BoatBehaviour.h"
#include "game/actors/CharacterBehaviour.h"
#include "game/actors/IInteractable.h"

namespace Velora::Tidewatch {

void BoatCollisionDetector::OnTriggerEnter(Engine::Collider& other) {
    Engine::SceneObject& touched = other.GetSceneObject();
    if (IInteractable* interactable = touched.GetComponent<IInteractable>())
        interactable->Interact();
    if (touched.CompareTag("Character")) {
        if (CharacterBehaviour* character = touched.GetComponent<CharacterBehaviour>())
            character->Save();
        return;
    }
    if (touched.CompareTag("Obstacle")) {
        if (BoatBehaviour* owner = boat.Get())
            owner->OnCollisionWithObstacle();
    }
}

} // namespace Velora::Tidewatch
