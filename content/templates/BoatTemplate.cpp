/*
 * Assembles a boat in which the root carries the behaviour and a kinematic child carries all that
 * is seen or touched: the animated model, the trigger volume and the wake. The parts are created
 * from the top down, and the behaviour receives pointers to them at the end, once they exist.
 */
#include "content/templates/BoatTemplate.h"

#include "content/art/Meshes.h"
#include "content/templates/AnimationClips.h"
#include "content/templates/Layers.h"
#include "content/templates/TemplateParts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "game/actors/BoatBehaviour.h"
#include "game/actors/BoatCollisionDetector.h"

namespace Velora::Tidewatch::Content {

namespace {
// About 1.4 long and 0.7 wide.
const glm::vec3 TRIGGER_SIZE{0.7f, 0.6f, 1.4f};
constexpr float WAKE_WIDTH = 0.7f;
} // namespace

std::string BoatTemplateName(const BoatSkin& skin) {
    // The name depends on the skin's id alone, so two skins with the same id would share a
    // template name.
    return "Boat_" + std::string(skin.id);
}

Engine::Template BoatTemplate(const BoatSkin& skin, float movementSpeed) {
    // The skin and speed are captured by copy, because the builder can run after this call has
    // returned.
    return {BoatTemplateName(skin), [skin, movementSpeed](Engine::SceneObject& root) {
                auto& boat = root.AddComponent<BoatBehaviour>();
                boat.movementSpeed = movementSpeed;

                Engine::SceneObject& graphics = TemplateParts::Child(root, "GraphicsOrigin");
                auto& body = graphics.AddComponent<Engine::RigidBody>();
                // Kinematic, so the body is placed by code and forces do not push it.
                body.SetIsKinematic(true);

                Engine::SceneObject& model = TemplateParts::Child(graphics, "Model");
                TemplateParts::MeshChild(model, "Hull", PlayerBoatMesh(skin));
                // The animator sits below the body, so the clips' height, tilt and scale move the
                // hull but not the trigger or the wake.
                auto& animator = model.AddComponent<Engine::Animator>();
                animator.AddState("Idle", AnimationClips::Bobbing("Idle", 0.0f, 0.03f, 1.5f));
                animator.AddState("Sinking",
                                  AnimationClips::Foundering("Sinking", 1.0f, BOAT_SINKING_SECONDS));
                animator.AddTransition("Sinking", "Sinking");

                Engine::SceneObject& volume = TemplateParts::Child(graphics, "TriggerVolume");
                volume.SetLayer(Layers::BOAT);
                auto& trigger = volume.AddComponent<Engine::BoxCollider>();
                trigger.SetSize(TRIGGER_SIZE);
                // Raised by half its height, 0.3, so the box stands on the origin and reaches 0.6
                // up.
                trigger.SetCenter({0.0f, TRIGGER_SIZE.y * 0.5f, 0.0f});
                trigger.SetIsTrigger(true);
                volume.AddComponent<BoatCollisionDetector>().boat = &boat;

                Engine::SceneObject& wake = TemplateParts::Wake(graphics, WAKE_WIDTH);
                // A sibling of the graphics, so it can turn without turning the visible boat.
                Engine::SceneObject& pointer = TemplateParts::Child(root, "RotationPointer");

                boat.graphicsRB = &body;
                boat.graphicsOriginTransform = &graphics;
                boat.rotationPointerTransform = &pointer;
                boat.graphicsAnimator = &animator;
                boat.particleRef = &wake;
            }};
}

} // namespace Velora::Tidewatch::Content
