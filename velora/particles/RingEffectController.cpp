/*
 * Hands out pooled rings and starts a tween on each one. OnCreated stores the controller in run
 * state and builds its pool; the static spawn calls then find it through Instance. The overload
 * without a gradient only adds the default one and forwards, so the setup of a ring stays in one
 * place. A spawn takes a ring, places and activates it, builds its case, then configures and
 * starts the tween.
 */
#include "velora/particles/RingEffectController.h"

#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/scene/Ref.h"
#include "velora/particles/RingEffectCase.h"
#include "velora/pool/Pool.h"
#include "velora/pool/PoolSettings.h"

namespace Velora {

namespace {
struct RingEffectState {
    Engine::Ref<RingEffectController> ringEffectController;
};
} // namespace

RingEffectController::RingEffectController(Engine::Template ringTemplate, Engine::Gradient gradient)
    : ringEffectTemplate(std::move(ringTemplate)), defaultGradient(std::move(gradient)) {}

// Defined here because the header only forward-declares Pool, and the unique_ptr needs the
// complete type to delete it.
RingEffectController::~RingEffectController() = default;

void RingEffectController::OnCreated() {
    Engine::RunState<RingEffectState>().ringEffectController = this;
    ringEffectPool =
        std::make_unique<Pool>(PoolSettings(ringEffectTemplate.name, ringEffectTemplate, 1, true));
    // The first ring is made up front; without a pool manager yet, the first spawn makes it.
    ringEffectPool->Initialize();
}

RingEffectController* RingEffectController::Instance() {
    return Engine::RunState<RingEffectState>().ringEffectController.Get();
}

std::shared_ptr<RingEffectCase> RingEffectController::SpawnEffect(const glm::vec3& position, float targetSize,
                                                                  float time, Ease::Type easing) {
    RingEffectController* controller = Instance();
    if (controller == nullptr) {
        Engine::Log::Error("[Ring Effect]: No ring effect controller is in use!");
        return nullptr;
    }
    return SpawnEffect(position, controller->defaultGradient, targetSize, time, easing);
}

std::shared_ptr<RingEffectCase> RingEffectController::SpawnEffect(const glm::vec3& position,
                                                                  const Engine::Gradient& gradient,
                                                                  float targetSize, float time,
                                                                  Ease::Type easing) {
    RingEffectController* controller = Instance();
    if (controller == nullptr) {
        Engine::Log::Error("[Ring Effect]: No ring effect controller is in use!");
        return nullptr;
    }
    Engine::SceneObject* ring = controller->ringEffectPool->GetPooledObject(true);
    if (ring == nullptr)
        return nullptr;
    Engine::MeshRenderer* renderer = ring->GetComponent<Engine::MeshRenderer>();
    if (renderer == nullptr) {
        Engine::Log::Error("[Ring Effect]: The ring template has no mesh renderer!");
        // No case will exist to deactivate this ring later, so it is done here.
        ring->SetActive(false);
        return nullptr;
    }
    ring->GetTransform().SetPosition(position);
    // The size from an earlier use must not show when the ring is activated; the first Invoke
    // replaces the zero scale.
    ring->GetTransform().SetLocalScale(glm::vec3(0.0f));
    ring->SetActive(true);
    auto ringCase = std::make_shared<RingEffectCase>(*ring, *renderer, gradient, targetSize);
    // Duration and easing are set before the start so that the tween runs with them from its first
    // step.
    ringCase->SetDuration(time);
    ringCase->SetEasing(easing);
    ringCase->StartTween();
    return ringCase;
}

} // namespace Velora
