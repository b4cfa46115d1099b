/*
 * Carries a swimmer through one run: Init keeps its record and places it, RunSimulation makes it
 * active and starts the countdown, and then either Save or OnTimeIsUp ends the wait and tells the
 * level controller. ResetCharacter prepares the same record for another try. The isActive flag
 * links these steps, since a swimmer can be saved only while it is set.
 */
#include "game/actors/CharacterBehaviour.h"

#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/GameEffects.h"
#include "game/actors/WaitingTimerBehaviour.h"
#include "game/controllers/LevelController.h"
#include "velora/particles/ParticleCase.h"
#include "velora/particles/ParticlesController.h"

namespace Velora::Tidewatch {

namespace {
// An unset reference is skipped, so a swimmer may lack some of its parts.
void SetObjectActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* o = object.Get())
        o->SetActive(active);
}
} // namespace

CharacterBehaviour::CharacterBehaviour()
    : DRAWN_HASH(Engine::Animator::StringToHash("Drown")), IDLE_HASH(Engine::Animator::StringToHash("Idle")) {
}

void CharacterBehaviour::OnCreated() {
    animatorRef = GetComponent<Engine::Animator>();
}

void CharacterBehaviour::Init(const CharacterSave& characterData) {
    // Stored before the reset, which reads the waiting share from it.
    data = characterData;
    ResetCharacter();
    if (Engine::Animator* animator = animatorRef.Get())
        animator->SetTrigger(IDLE_HASH);
    SetObjectActive(bayRingObject, true);
    if (WaitingTimerBehaviour* timer = waitingTimerRef.Get())
        timer->Init(data.WaitingPercentage(), [this] { OnTimeIsUp(); });
}

void CharacterBehaviour::ResetCharacter() {
    isActive = false;
    isSaved = false;
    SetObjectActive(graphicsHolderTransform, true);
    // The callback holds a plain pointer to this swimmer, so the timer must not call it once the
    // swimmer is gone.
    if (WaitingTimerBehaviour* timer = waitingTimerRef.Get())
        timer->Init(data.WaitingPercentage(), [this] { OnTimeIsUp(); });
    SetObjectActive(zoneIdicatorObject, true);
    if (Engine::SpriteRenderer* zone = zoneIndicatorSprRenderer.Get())
        zone->SetColor(unselectedZoneColor);
    if (Engine::Animator* animator = animatorRef.Get())
        animator->SetTrigger(IDLE_HASH);
    SetObjectActive(bayRingObject, true);
}

void CharacterBehaviour::RunSimulation() {
    // Active before the countdown starts: a countdown that ends at once drowns an active swimmer, and
    // nothing may make it active again afterwards.
    isActive = true;
    SetObjectActive(zoneIdicatorObject, false);
    if (WaitingTimerBehaviour* timer = waitingTimerRef.Get())
        timer->RunCountdown();
}

void CharacterBehaviour::Save() {
    // Ignores the boat before the run, after drowning and after a first save, so a swimmer is
    // reported saved once per run.
    if (isSaved || !isActive)
        return;
    // Both flags are set before the controller is called, so it finds the swimmer already counted
    // as saved.
    isActive = false;
    isSaved = true;
    SetObjectActive(graphicsHolderTransform, false);
    if (WaitingTimerBehaviour* timer = waitingTimerRef.Get())
        timer->HideTimer();
    if (auto splash = ParticlesController::PlayParticle(GameEffects::SWIMMER_SAVED))
        splash->SetPosition(GetTransform().Position());
    if (LevelController* controller = LevelController::Instance())
        controller->OnCharacterSaved();
}

void CharacterBehaviour::InitTimerForLevelEditor(float waitingPercentage) {
    if (WaitingTimerBehaviour* timer = waitingTimerRef.Get())
        timer->InitTimerForLevelEditor(waitingPercentage);
}

void CharacterBehaviour::OnTimeIsUp() {
    // With the flag cleared, a boat that arrives later no longer saves the swimmer. The model
    // stays visible for the drowning animation; only the ring buoy is hidden.
    isActive = false;
    if (Engine::Animator* animator = animatorRef.Get())
        animator->SetTrigger(DRAWN_HASH);
    SetObjectActive(bayRingObject, false);
    if (LevelController* controller = LevelController::Instance())
        controller->OnCharacterDrowned();
}

} // namespace Velora::Tidewatch
