/*
 * Sails the boat along a drawn path in physics steps: the node moves toward the next point, and
 * the separate model body is sent after it with a smoothed heading. Init stores the start point
 * and trail that the later calls use, StarMovement takes the path, and FixedUpdate follows it
 * until the last point or a crash, both of which end in OnMovementCompleted and a call to the
 * level controller. The isMovementActive flag gates both sailing and crashes, and nextPointIndex
 * moves on together with the removal of trail points.
 */
#include "game/actors/BoatBehaviour.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/GameEffects.h"
#include "game/actors/StartPointBehaviour.h"
#include "game/controllers/LevelController.h"
#include "velora/audio/AudioController.h"
#include "velora/particles/ParticleCase.h"
#include "velora/particles/ParticlesController.h"
#include "velora/vibration/Vibration.h"

namespace Velora::Tidewatch {

namespace {
constexpr float BOAT_ADVANCE_FRACTION = 0.3f;
// Share of the remaining turn made in one physics step: a heading 90 degrees off is roughly 63 off
// after one step and 44 after two.
constexpr float BOAT_TURN_FRACTION = 0.3f;
constexpr glm::vec3 NUDGE_FORCE{0.01f, 0.01f, 0.01f};
// The quaternion's first argument is w, so this is the identity.
const glm::quat NO_ROTATION{1.0f, 0.0f, 0.0f, 0.0f};
} // namespace

BoatBehaviour::BoatBehaviour()
    : idleAnimHash(Engine::Animator::StringToHash("Idle")),
      sinkingAnimHash(Engine::Animator::StringToHash("Sinking")) {}

void BoatBehaviour::Init(StartPointBehaviour* startPointRef, TrailBehaviour* trail) {
    // The level before may have been left while the boat sailed: a new level starts it at rest.
    isMovementActive = false;
    if (Engine::SceneObject* wake = particleRef.Get())
        wake->SetActive(false);
    isOnTheStartPoint = true;
    if (Engine::SceneObject* graphics = graphicsOriginTransform.Get()) {
        // Undoes the hiding done by OnDisable; a detached model does not come back with the boat
        // node.
        graphics->SetActive(true);
        Engine::Transform& t = graphics->GetTransform();
        t.SetPosition(GetTransform().Position());
        t.SetRotation(NO_ROTATION);
        t.SetParent(nullptr);
    }
    if (Engine::RigidBody* body = graphicsRB.Get())
        body->SetIsKinematic(true);
    startPoint = startPointRef;
    trailRef = trail;
    PlayIdleFromRandomPoint();
    pointsList.reset();
}

void BoatBehaviour::StarMovement(TrailBehaviour::Path path) {
    pointsList = std::move(path);
    // The first two points give the starting place and heading, so a shorter path cannot be sailed
    // and the boat is not started.
    if (pointsList == nullptr || pointsList->size() < 2)
        return;
    const std::vector<glm::vec3>& points = *pointsList;
    Engine::Transform& node = GetTransform();
    Engine::SceneObject* graphics = graphicsOriginTransform.Get();
    if (graphics != nullptr)
        graphics->GetTransform().SetPosition(points[0]);
    node.SetPosition(points[0]);
    node.LookAt(points[1], Engine::Axis::Up);
    // The model takes the first heading at once; the easing in FixedUpdate applies only from here
    // on.
    if (graphics != nullptr)
        graphics->GetTransform().SetRotation(node.Rotation());
    // The boat already stands on point 0, so it heads for point 1 and the trail loses its first
    // point right away.
    nextPointIndex = 1;
    if (TrailBehaviour* trail = trailRef.Get())
        trail->RemovePointOnTheBeginning();
    if (Engine::RigidBody* body = graphicsRB.Get())
        body->SetIsKinematic(false);
    isMovementActive = true;
    isOnTheStartPoint = false;
    if (Engine::SceneObject* wake = particleRef.Get())
        wake->SetActive(true);
}

void BoatBehaviour::StopMovement() {
    isMovementActive = false;
    if (Engine::RigidBody* body = graphicsRB.Get())
        body->SetIsKinematic(true);
}

void BoatBehaviour::ResetPosition() {
    StopMovement();
    if (Engine::SceneObject* wake = particleRef.Get())
        wake->SetActive(false);
    // Without a start point the boat stays where it is, but still goes idle and counts as resting
    // on the start.
    if (const StartPointBehaviour* start = startPoint.Get()) {
        const glm::vec3 position = start->Position();
        const glm::quat rotation = start->Rotation();
        Engine::SceneObject* graphics = graphicsOriginTransform.Get();
        if (graphics != nullptr)
            graphics->GetTransform().SetPosition(position);
        GetTransform().SetPosition(position);
        if (graphics != nullptr)
            graphics->GetTransform().SetRotation(rotation);
        GetTransform().SetRotation(rotation);
    }
    PlayIdleFromRandomPoint();
    isOnTheStartPoint = true;
}

void BoatBehaviour::FixedUpdate() {
    if (!isMovementActive)
        return;
    // SetIsMovementActive can switch sailing on without a path; this switches it off again.
    if (pointsList == nullptr) {
        StopMovement();
        return;
    }
    const std::vector<glm::vec3>& points = *pointsList;
    const auto count = static_cast<int32_t>(points.size());
    // After the last point the index equals the count, so reactivating the boat without a new path
    // must not read past the end.
    if (nextPointIndex >= count)
        return;

    Engine::Transform& node = GetTransform();
    const float step = movementSpeed * Engine::Time::DeltaTime();
    // A whole step counts as arrival while the boat advances 0.3 of one, so it turns a little early.
    if (glm::distance(node.Position(), points[static_cast<size_t>(nextPointIndex)]) < step) {
        // At most one point is passed per physics step, however close together they lie. With
        // three points the index goes 1, 2, 3 and the trail loses three points in all, one at the
        // start and two here.
        nextPointIndex++;
        if (TrailBehaviour* trail = trailRef.Get())
            trail->RemovePointOnTheBeginning();
        if (nextPointIndex == count) {
            // Returns before the LookAt below, since no point exists at this index.
            OnMovementCompleted();
            return;
        }
    }

    node.LookAt(points[static_cast<size_t>(nextPointIndex)], Engine::Axis::Up);
    const glm::vec3 position = node.Position();
    // With a speed of 5 and a time step of 0.02, step is 0.1: the node moves 0.03, while a point
    // closer than 0.1 already counts as reached.
    node.SetPosition(position + (position + node.Forward() * step - position) * BOAT_ADVANCE_FRACTION);

    Engine::RigidBody* body = graphicsRB.Get();
    if (body == nullptr)
        return;
    body->MovePosition(node.Position());
    body->AddForce(NUDGE_FORCE);

    // The model eases toward the reference point's heading instead of snapping to it.
    if (Engine::SceneObject* pointer = rotationPointerTransform.Get()) {
        Engine::Transform& p = pointer->GetTransform();
        p.LookAt(node.Position() + node.Forward(), Engine::Axis::Up);
        // The pointer node only holds the result: the blend starts from the body's present
        // rotation, not from the pointer's last one.
        p.SetRotation(Engine::Math::Lerp(body->Rotation(), p.Rotation(), BOAT_TURN_FRACTION));
        body->MoveRotation(p.Rotation());
    }
}

void BoatBehaviour::OnMovementCompleted() {
    // Movement stops first, so the controller is called with the boat already inactive.
    StopMovement();
    if (LevelController* controller = LevelController::Instance())
        controller->OnMovementCompleted();
}

void BoatBehaviour::OnCollisionWithObstacle() {
    // The first hit clears the flag through OnMovementCompleted, so touching a second obstacle
    // does not repeat the crash.
    if (!isMovementActive)
        return;
    Vibration::Vibrate(VibrationIntensity::Hard);
    AudioController::PlaySound(AudioController::Sounds().crash, 1.0f, 1.0f, 0.0f);
    const Engine::SceneObject* graphics = graphicsOriginTransform.Get();
    if (auto wreck = ParticlesController::PlayParticle(GameEffects::BOAT_SINKING))
        wreck->SetPosition(graphics != nullptr ? graphics->GetTransform().Position()
                                               : GetTransform().Position());
    // The controller hears of the end of the movement before it hears that the boat drowned.
    OnMovementCompleted();
    if (Engine::Animator* animator = graphicsAnimator.Get())
        animator->SetTrigger(sinkingAnimHash);
    LevelController::OnBoatDrowned();
}

void BoatBehaviour::OnDisable() {
    // The model is detached from the boat node, so it has to be hidden by hand.
    if (Engine::SceneObject* graphics = graphicsOriginTransform.Get())
        graphics->SetActive(false);
}

void BoatBehaviour::PlayIdleFromRandomPoint() {
    if (Engine::Animator* animator = graphicsAnimator.Get())
        animator->Play(idleAnimHash, -1, Engine::Random::Range(0.0f, 1.0f));
}

} // namespace Velora::Tidewatch
