/*
 * Builds the message canvas under the initialiser's object and initialises the FloatingMessage
 * found in it, which is what gives ShowMessage a window to use.
 */
#include "velora/message/FloatingMessageInitModule.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "velora/init/Initialiser.h"
#include "velora/message/FloatingMessage.h"

namespace Velora {

void FloatingMessageInitModule::CreateComponent(Initialiser& initialiser) {
    if (!canvas.IsSet())
        return;
    Engine::Transform& parent = initialiser.GetTransform();
    Engine::SceneObject& window = parent.GetSceneObject().GetScene().Instantiate(canvas, &parent);
    Engine::Transform& placement = window.GetTransform();
    // Local values, set once the parent is in place, so the canvas sits on it whatever placement
    // the template carried.
    placement.SetLocalScale(glm::vec3(1.0f));
    placement.SetLocalPosition(glm::vec3(0.0f));
    placement.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (FloatingMessage* message = window.GetComponentInChildren<FloatingMessage>(true))
        message->Initialise();
}

} // namespace Velora
