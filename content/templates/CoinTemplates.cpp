#include "content/templates/CoinTemplates.h"

#include "content/art/Meshes.h"
#include "content/templates/AnimationClips.h"
#include "content/templates/TemplateParts.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/actors/CollectableBehavior.h"

#include <algorithm>

namespace Velora::Tidewatch::Content {

namespace {
constexpr float COIN_RADIUS = 0.225f;
constexpr float COIN_HEIGHT = 0.3f;
// The coin leans back this far from upright: its face then looks up at the sun and the camera whichever
// way it has spun, so it shines gold instead of dimming each time it turns side-on.
constexpr float LEAN_DEGREES = 70.0f;
// Where the leaning coin's middle hovers, so its lowest point stays just above the water.
constexpr float LEANING_MIDDLE = 0.4f;

// Leans the coin about its middle, and puts that middle on the spin axis at the hovering height.
void Lean(Engine::Transform& disc, const Engine::Mesh& mesh) {
    float lowest = 0.0f;
    float highest = 0.0f;
    for (const glm::vec3& p : mesh.Positions()) {
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    const glm::vec3 middle(0.0f, 0.5f * (lowest + highest), 0.0f);
    const glm::quat lean = Engine::Math::Euler(LEAN_DEGREES, 0.0f, 0.0f);
    disc.SetLocalRotation(lean);
    disc.SetLocalPosition(glm::vec3(0.0f, LEANING_MIDDLE, 0.0f) - lean * middle);
}
} // namespace

Engine::Template CoinTemplate() {
    return {"Coin", [](Engine::SceneObject& root) {
                root.SetTag("Coin");
                auto& body = root.AddComponent<Engine::SphereCollider>();
                body.SetRadius(COIN_RADIUS);
                body.SetCenter({0.0f, COIN_HEIGHT, 0.0f});
                body.SetIsTrigger(true);

                // The coin spins about y, leaning back.
                Engine::SceneObject& graphics = TemplateParts::Child(root, "Graphics");
                Engine::SceneObject& disc = TemplateParts::MeshChild(graphics, "Disc", CoinMesh());
                Lean(disc.GetTransform(), *CoinMesh());
                auto& animator = graphics.AddComponent<Engine::Animator>();
                animator.AddState("Idle", AnimationClips::Spinning("Idle", 0.0f, 2.0f));
                animator.AddState("PickUp", AnimationClips::RisingAway("PickUp", 0.0f, 1.0f, 0.6f));
                animator.AddTransition("PickUp", "PickUp");

                auto& coin = root.AddComponent<CollectableBehavior>();
                coin.animator = &animator;
                coin.meshRenderer = disc.GetComponent<Engine::MeshRenderer>();
                coin.currency = CurrencyType::Coins;
            }};
}

} // namespace Velora::Tidewatch::Content
