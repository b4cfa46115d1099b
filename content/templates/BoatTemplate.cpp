#include "content/templates/BoatTemplate.h"

#include "content/templates/AnimationClips.h"
#include "content/templates/Layers.h"
#include "content/templates/MeshShapes.h"
#include "content/templates/TemplateParts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "game/actors/BoatBehaviour.h"
#include "game/actors/BoatCollisionDetector.h"

namespace Velora::Tidewatch::Content {

namespace {
// About 1.4 long and 0.7 wide.
const glm::vec3 HULL_SIZE{0.7f, 0.4f, 1.4f};
const glm::vec3 TRIGGER_SIZE{0.7f, 0.6f, 1.4f};
} // namespace

BoatSkin ClassicBoatSkin() {
    return {"BoatClassic", Engine::Color(0.97f, 0.96f, 0.92f, 1.0f), Engine::Color(1.0f, 0.5f, 0.1f, 1.0f),
            10.0f};
}

Engine::Template BoatTemplate(const BoatSkin& skin) {
    return {skin.name, [skin](Engine::SceneObject& root) {
                auto& boat = root.AddComponent<BoatBehaviour>();
                boat.movementSpeed = skin.movementSpeed;

                Engine::SceneObject& graphics = TemplateParts::Child(root, "GraphicsOrigin");
                auto& body = graphics.AddComponent<Engine::RigidBody>();
                body.SetIsKinematic(true);

                Engine::SceneObject& model = TemplateParts::Child(graphics, "Model");
                TemplateParts::MeshChild(model, "Hull",
                                         MeshShapes::Box(skin.name + "Hull", HULL_SIZE, skin.hullColor),
                                         {0.0f, HULL_SIZE.y * 0.5f, 0.0f});
                TemplateParts::MeshChild(
                    model, "Cabin", MeshShapes::Box(skin.name + "Cabin", {0.5f, 0.3f, 0.5f}, skin.trimColor),
                    {0.0f, HULL_SIZE.y + 0.15f, -0.15f});
                auto& animator = model.AddComponent<Engine::Animator>();
                animator.AddState("Idle", AnimationClips::Bobbing("Idle", 0.0f, 0.03f, 1.5f));
                animator.AddState("Sinking", AnimationClips::Sinking("Sinking", 0.0f, 0.6f, 1.5f));
                animator.AddTransition("Sinking", "Sinking");

                Engine::SceneObject& volume = TemplateParts::Child(graphics, "TriggerVolume");
                volume.SetLayer(Layers::BOAT);
                auto& trigger = volume.AddComponent<Engine::BoxCollider>();
                trigger.SetSize(TRIGGER_SIZE);
                trigger.SetCenter({0.0f, TRIGGER_SIZE.y * 0.5f, 0.0f});
                trigger.SetIsTrigger(true);
                volume.AddComponent<BoatCollisionDetector>().boat = &boat;

                Engine::SceneObject& wake = TemplateParts::Wake(graphics, HULL_SIZE.x);
                Engine::SceneObject& pointer = TemplateParts::Child(root, "RotationPointer");

                boat.graphicsRB = &body;
                boat.graphicsOriginTransform = &graphics;
                boat.rotationPointerTransform = &pointer;
                boat.graphicsAnimator = &animator;
                boat.particleRef = &wake;
            }};
}

} // namespace Velora::Tidewatch::Content
