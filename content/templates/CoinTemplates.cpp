#include "content/templates/CoinTemplates.h"

#include "content/art/Meshes.h"
#include "content/templates/AnimationClips.h"
#include "content/templates/TemplateParts.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/actors/CollectableBehavior.h"

namespace Velora::Tidewatch::Content {

namespace {
constexpr float COIN_RADIUS = 0.225f;
constexpr float COIN_HEIGHT = 0.3f;
} // namespace

Engine::Template CoinTemplate() {
    return {"Coin", [](Engine::SceneObject& root) {
                root.SetTag("Coin");
                auto& body = root.AddComponent<Engine::SphereCollider>();
                body.SetRadius(COIN_RADIUS);
                body.SetCenter({0.0f, COIN_HEIGHT, 0.0f});
                body.SetIsTrigger(true);

                // The coin stands on its edge, so the spin about y shows both faces.
                Engine::SceneObject& graphics = TemplateParts::Child(root, "Graphics");
                Engine::SceneObject& disc = TemplateParts::MeshChild(graphics, "Disc", CoinMesh());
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
