/*
 * Plays a bounce by running a linear tween from 0 to 1 and writing the three curves' values to the
 * target's scale at each step. Initialise supplies the target; without one BounceTween does
 * nothing. Owner and case point at each other, so Clear has to cut the link before the owner goes
 * away.
 */
#include "velora/ui/SimpleBounce.h"

#include "velora/tween/TweenExtensions.h"

namespace Velora {

SimpleBounce::TweenCaseSimpleBounce::TweenCaseSimpleBounce(SimpleBounce& owner, float startValue,
                                                           float resultValue)
    : startValue(startValue), resultValue(resultValue), simpleBounce(&owner) {
    // Without a target no parent object is set here, and Validate needs one.
    if (Engine::SceneObject* target = owner.transform.Get())
        SetParentObject(*target);
}

bool SimpleBounce::TweenCaseSimpleBounce::Validate() {
    return simpleBounce != nullptr && ParentObject() != nullptr;
}

void SimpleBounce::TweenCaseSimpleBounce::Invoke(float /*deltaTime*/) {
    if (simpleBounce != nullptr)
        simpleBounce->BounceTween(startValue + (resultValue - startValue) * Interpolate(State()));
}

void SimpleBounce::TweenCaseSimpleBounce::DefaultComplete() {
    if (simpleBounce != nullptr)
        simpleBounce->BounceTween(1.0f);
}

SimpleBounce::~SimpleBounce() {
    Clear();
}

void SimpleBounce::Initialise(Engine::SceneObject& target) {
    transform = Engine::Ref<Engine::SceneObject>(target);
}

void SimpleBounce::Bounce(SimpleCallback onComplete) {
    // The previous case is stopped first, so two cases never write the same scale.
    TweenExtensions::KillActive(bounceCase);
    auto tweenCase = std::make_shared<TweenCaseSimpleBounce>(*this, 0.0f, 1.0f);
    tweenCase->SetEasing(Ease::Type::Linear);
    tweenCase->OnComplete(std::move(onComplete));
    tweenCase->StartWithSettings(bounceDuration, 0.0f, false, UpdateMethod::Update);
    bounceCase = std::move(tweenCase);
}

void SimpleBounce::BounceTween(float t) {
    if (Engine::SceneObject* target = transform.Get())
        target->GetTransform().SetLocalScale(
            {bounceScaleX.Evaluate(t), bounceScaleY.Evaluate(t), bounceScaleZ.Evaluate(t)});
}

void SimpleBounce::Clear() {
    if (bounceCase == nullptr)
        return;
    TweenExtensions::KillActive(bounceCase);
    // BounceCase hands out shared ownership, so the case can outlive this object; with the pointer
    // cleared, its methods no longer reach the owner.
    bounceCase->simpleBounce = nullptr;
    bounceCase.reset();
}

} // namespace Velora
