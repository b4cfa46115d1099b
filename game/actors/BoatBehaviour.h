#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/actors/TrailBehaviour.h"

#include <cstdint>

namespace Engine {
class Animator;
class RigidBody;
} // namespace Engine

namespace Velora::Tidewatch {

class StartPointBehaviour;

/// The player's boat. It rests on the start point until it is handed a path, then sails it by itself
/// one physics step at a time, shortening the drawn trail as it passes each point. The boat node is the
/// reference point that follows the path; a separate graphics root with a rigid body follows it.
class BoatBehaviour : public Engine::Component {
public:
    BoatBehaviour();

    /// World units per second; the reference point advances 0.3 of it per second.
    float movementSpeed = 0.0f;
    /// The rigid body of the graphics root.
    Engine::Ref<Engine::RigidBody> graphicsRB;
    /// The graphics root; detached from the boat node by Init.
    Engine::Ref<Engine::SceneObject> graphicsOriginTransform;
    /// A pointer node used to work out the smoothed heading.
    Engine::Ref<Engine::SceneObject> rotationPointerTransform;
    /// The model's animation controller.
    Engine::Ref<Engine::Animator> graphicsAnimator;
    /// The wake, shown while the boat moves.
    Engine::Ref<Engine::SceneObject> particleRef;

    /// Rests the boat where its node stands, not moving, wake off, with the graphics root detached and
    /// kinematic; called when a level is loaded, after the node has been placed on the start point.
    void Init(StartPointBehaviour* startPointRef, TrailBehaviour* trail);
    /// Starts sailing a path of at least three points.
    void StarMovement(TrailBehaviour::Path path);
    /// Stops where the boat is.
    void StopMovement();
    /// Back on the start point, at rest.
    void ResetPosition();
    /// The boat has touched an obstacle while sailing: it stops and sinks, with the crash's sound and the
    /// registry's sinking effect.
    void OnCollisionWithObstacle();

    /// True while the boat sails.
    bool IsMovementActive() const { return isMovementActive; }
    void SetIsMovementActive(bool value) { isMovementActive = value; }
    /// True while the boat rests on the start point.
    bool IsOnTheStartPoint() const { return isOnTheStartPoint; }
    /// Index of the path point the boat heads for.
    int32_t NextPointIndex() const { return nextPointIndex; }

protected:
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void OnMovementCompleted();
    void PlayIdleFromRandomPoint();

    Engine::Ref<StartPointBehaviour> startPoint;
    Engine::Ref<TrailBehaviour> trailRef;
    TrailBehaviour::Path pointsList;
    bool isMovementActive = false;
    bool isOnTheStartPoint = false;
    int32_t nextPointIndex = 0;
    int32_t idleAnimHash;
    int32_t sinkingAnimHash;
};

} // namespace Velora::Tidewatch
