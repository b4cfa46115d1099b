/*
 * Turns calls from the game into animator triggers on a marker and tests whether a missed stroke
 * began close to it. The trigger hashes are computed once on creation and are 0 before that, so
 * the trigger methods rely on OnCreated having run.
 */
#include "game/actors/StartPointBehaviour.h"

#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Velora::Tidewatch {

void StartPointBehaviour::OnCreated() {
    animatorRef = GetComponent<Engine::Animator>();
    idleAnimationHash = Engine::Animator::StringToHash("IdleAnimation");
    lightAnimationHash = Engine::Animator::StringToHash("LightHighlight");
    missNudgeHash = Engine::Animator::StringToHash("MissNudge");
}

void StartPointBehaviour::Init() {
    PlayIdleAnimation();
    if (Engine::SpriteRenderer* image = graphicsSpRenderer.Get()) {
        image->GetSceneObject().SetActive(true);
        image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
}

void StartPointBehaviour::PlayIdleAnimation() {
    if (Engine::Animator* animator = animatorRef.Get())
        animator->SetTrigger(idleAnimationHash);
}

void StartPointBehaviour::PlayLightAnimation() {
    if (Engine::Animator* animator = animatorRef.Get())
        animator->SetTrigger(lightAnimationHash);
}

bool StartPointBehaviour::OnStrokeMissed(const glm::vec3& point) {
    const glm::vec3 offset = point - Position();
    // Squared distance on the water plane, with height left out, which needs no square root. With
    // a radius of 2, an offset of (1, 5, 1) gives 2, which is within 4 and counts as near.
    const float across = offset.x * offset.x + offset.z * offset.z;
    if (across > nearMissRadius * nearMissRadius)
        return false;
    if (Engine::Animator* animator = animatorRef.Get())
        animator->SetTrigger(missNudgeHash);
    return true;
}

glm::vec3 StartPointBehaviour::Position() const {
    return GetTransform().Position();
}

glm::quat StartPointBehaviour::Rotation() const {
    return GetTransform().Rotation();
}

} // namespace Velora::Tidewatch
