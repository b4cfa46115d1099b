#include "game/actors/CollectableBehavior.h"

#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/RunState.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/GameEffects.h"
#include "game/controllers/LevelController.h"
#include "velora/audio/AudioController.h"
#include "velora/particles/ParticleCase.h"
#include "velora/particles/ParticlesController.h"
#include "velora/tween/Tween.h"
#include "velora/tween/TweenCase.h"
#include "velora/tween/TweenExtensions.h"

#include <vector>

namespace Velora::Tidewatch {

namespace {
constexpr float APPEARANCE_STEP = 0.05f;
constexpr float HIDE_DELAY = 1.1f;

// The coins placed since the level was loaded, and their appearances still to come; a fresh runtime
// starts at 0.
struct Placed {
    int32_t counter = 0;
    std::vector<std::shared_ptr<TweenCase>> appearances;
};
} // namespace

const int32_t CollectableBehavior::IDLE_HASH = Engine::Animator::StringToHash("Idle");
const int32_t CollectableBehavior::PICK_UP_HASH = Engine::Animator::StringToHash("PickUp");

int32_t CollectableBehavior::Counter() {
    return Engine::RunState<Placed>().counter;
}

void CollectableBehavior::SetCounter(int32_t value) {
    Engine::RunState<Placed>().counter = value;
}

void CollectableBehavior::ResetCounter() {
    SetCounter(0);
    // A pooled coin placed again must not appear at the time the last level gave it.
    Placed& placed = Engine::RunState<Placed>();
    TweenExtensions::KillActive(placed.appearances);
    placed.appearances.clear();
}

void CollectableBehavior::Init() {
    // A pooled coin may come from a level it was picked in: it waits for its appearance, and the hide
    // that pick-up scheduled must not reach the new level.
    available = false;
    TweenExtensions::KillActive(delayedCallTween);
    if (Engine::MeshRenderer* mesh = meshRenderer.Get())
        mesh->SetEnabled(false);
    const Engine::Ref<CollectableBehavior> self(*this);
    // The first coin (no delay) appears inside this call; the others once the level has been placed.
    std::shared_ptr<TweenCase> appearance =
        Tween::DelayedCall(static_cast<float>(Counter()) * APPEARANCE_STEP, [self] {
            if (CollectableBehavior* coin = self.Get())
                coin->Appear();
        });
    if (appearance != nullptr && appearance->IsActive())
        Engine::RunState<Placed>().appearances.push_back(std::move(appearance));
    SetCounter(Counter() + 1);
}

void CollectableBehavior::Appear() {
    available = true;
    if (Engine::MeshRenderer* mesh = meshRenderer.Get())
        mesh->SetEnabled(true);
    TweenExtensions::KillActive(delayedCallTween);
    if (Engine::Animator* a = animator.Get()) {
        a->Rebind();
        a->Play(IDLE_HASH, 0, static_cast<float>(Counter() % 100) / 100.0f);
    }
}

void CollectableBehavior::Interact() {
    if (!available)
        return;
    available = false;
    LevelController::OnCurrencyPicked(currency, 1);
    if (auto sparkle = ParticlesController::PlayParticle(GameEffects::COIN_PICKED))
        sparkle->SetPosition(GetTransform().Position());
    AudioController::PlaySound(AudioController::Sounds().coin, 1.0f, 1.0f, 0.0f);
    if (Engine::Animator* a = animator.Get())
        a->SetTrigger(PICK_UP_HASH);
    TweenExtensions::KillActive(delayedCallTween);
    const Engine::Ref<Engine::SceneObject> coinObject(GetSceneObject());
    delayedCallTween = Tween::DelayedCall(HIDE_DELAY, [coinObject] {
        if (Engine::SceneObject* coin = coinObject.Get())
            coin->SetActive(false);
    });
}

void CollectableBehavior::Reinit() {
    TweenExtensions::KillActive(delayedCallTween);
    GetSceneObject().SetActive(true);
    if (Engine::Animator* a = animator.Get())
        a->Play(IDLE_HASH, 0);
    available = true;
}

} // namespace Velora::Tidewatch
