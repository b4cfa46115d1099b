#include "content/templates/StartPointTemplate.h"

#include "content/art/Meshes.h"
#include "content/art/SeaColours.h"
#include "content/templates/AnimationClips.h"
#include "content/templates/Layers.h"
#include "content/templates/TemplateParts.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/StartPointBehaviour.h"

namespace Velora::Tidewatch::Content {

namespace {
// The marker looks 1.2 across; its touch area is a little larger than it looks.
constexpr float MARKER_SIZE = 1.2f;
constexpr float TOUCH_RADIUS = 0.6f;
} // namespace

Engine::Template StartPointTemplate() {
    return {"StartPoint", [](Engine::SceneObject& root) {
                root.SetLayer(Layers::START_POINT);
                auto& touch = root.AddComponent<Engine::SphereCollider>();
                touch.SetRadius(TOUCH_RADIUS);
                touch.SetIsTrigger(true);

                Engine::SceneObject& graphics =
                    TemplateParts::MeshChild(root, "Graphics", StartMarkerMesh(), {0.0f, 0.01f, 0.0f});
                graphics.GetComponent<Engine::MeshRenderer>()->SetColorOverride(
                    Engine::Material::COLOR_PROPERTY, SeaColours::START_MARKER);
                // The marker's image, laid flat on the water (sprites are drawn in their local x-y plane).
                Engine::SceneObject& picture = TemplateParts::Child(graphics, "Image");
                picture.GetTransform().SetLocalRotation(Engine::Math::Euler(90.0f, 0.0f, 0.0f));
                auto& image = picture.AddComponent<Engine::SpriteRenderer>(
                    "StartMarker", glm::vec2(MARKER_SIZE, MARKER_SIZE));

                auto& animator = root.AddComponent<Engine::Animator>();
                animator.AddState("Idle", AnimationClips::PulsingIn("Idle", SeaColours::START_MARKER, 1.0f,
                                                                    0.06f, 1.2f, "Graphics"));
                animator.AddState("Light", AnimationClips::PulsingIn("Light", SeaColours::START_MARKER_LIT,
                                                                     1.2f, 0.1f, 0.5f, "Graphics"));
                animator.AddTransition("IdleAnimation", "Idle");
                animator.AddTransition("LightHighlight", "Light");

                auto& marker = root.AddComponent<StartPointBehaviour>();
                marker.graphicsSpRenderer = &image;
            }};
}

} // namespace Velora::Tidewatch::Content
