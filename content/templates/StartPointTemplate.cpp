#include "content/templates/StartPointTemplate.h"

#include "content/templates/AnimationClips.h"
#include "content/templates/Layers.h"
#include "content/templates/TemplateParts.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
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

                Engine::SceneObject& graphics = TemplateParts::Child(root, "Graphics", {0.0f, 0.02f, 0.0f});
                // Sprites are drawn in their local x-y plane: laid flat on the water.
                graphics.GetTransform().SetLocalRotation(Engine::Math::Euler(90.0f, 0.0f, 0.0f));
                auto& image = graphics.AddComponent<Engine::SpriteRenderer>(
                    "StartMarker", glm::vec2(MARKER_SIZE, MARKER_SIZE));

                auto& animator = root.AddComponent<Engine::Animator>();
                animator.AddState("Idle", AnimationClips::Pulsing("Idle", 1.0f, 0.06f, 1.2f, "Graphics"));
                animator.AddState("Light", AnimationClips::Pulsing("Light", 1.2f, 0.1f, 0.5f, "Graphics"));
                animator.AddTransition("IdleAnimation", "Idle");
                animator.AddTransition("LightHighlight", "Light");

                auto& marker = root.AddComponent<StartPointBehaviour>();
                marker.graphicsSpRenderer = &image;
            }};
}

} // namespace Velora::Tidewatch::Content
