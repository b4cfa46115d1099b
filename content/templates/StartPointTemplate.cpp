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
// The marker looks 2 across, round the resting boat. Its touch area is the whole ring: about 180 px across
// on a 1080-wide screen, well over the 130 px (48 dp) a finger needs.
constexpr float MARKER_SIZE = 2.0f;
constexpr float TOUCH_RADIUS = 1.0f;
// A stroke begun this close to the marker's middle but off it makes the marker swell once, to show where
// strokes begin.
constexpr float NEAR_MISS_RADIUS = 3.0f;
constexpr float NUDGE_SECONDS = 0.45f;
constexpr float NUDGE_GROWTH = 1.5f;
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

                // The nudge: a copy of the marker swelling out of it and fading, on a layer of its own so
                // the marker's own pulse goes on beneath it.
                Engine::SceneObject& nudge =
                    TemplateParts::MeshChild(root, "Nudge", StartMarkerMesh(), {0.0f, 0.02f, 0.0f});
                const int nudgeLayer = animator.AddLayer("Nudge");
                animator.AddState("Rest", AnimationClips::Hidden("Rest", "Nudge"), nudgeLayer);
                animator.AddState("Nudge",
                                  AnimationClips::SwellingOut("Nudge", SeaColours::START_MARKER_LIT, 1.0f,
                                                              NUDGE_GROWTH, NUDGE_SECONDS, "Nudge"),
                                  nudgeLayer);
                animator.AddTransition("MissNudge", "Nudge", nudgeLayer);
                nudge.GetTransform().SetLocalScale(glm::vec3(0.0f));

                auto& marker = root.AddComponent<StartPointBehaviour>();
                marker.graphicsSpRenderer = &image;
                marker.nearMissRadius = NEAR_MISS_RADIUS;
            }};
}

} // namespace Velora::Tidewatch::Content
