/*
 * Gathers moves and forces between physics steps and applies them together in Advance, which
 * PhysicsWorld can call as a friend. MovePosition and MoveRotation store a target and raise a
 * flag, AddForce sums into two accumulators, and Advance uses and then clears both kinds of
 * request. OnEnable and OnDisable add the body to the runtime's physics world and take it out
 * again.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr float MIN_MASS = 1e-7f;
}

void RigidBody::SetIsKinematic(bool value) {
    if (value && !isKinematic) {
        // Advance leaves the velocity untouched while the body is kinematic, so a speed kept here
        // would come back once it turned dynamic again.
        velocity = glm::vec3(0.0f);
        pendingAcceleration = glm::vec3(0.0f);
        pendingVelocityChange = glm::vec3(0.0f);
    }
    isKinematic = value;
}

void RigidBody::SetMass(float value) {
    mass = std::max(value, MIN_MASS);
}

void RigidBody::SetDrag(float value) {
    drag = std::max(value, 0.0f);
}

glm::vec3 RigidBody::Position() const {
    return GetTransform().Position();
}

glm::quat RigidBody::Rotation() const {
    return GetTransform().Rotation();
}

void RigidBody::MovePosition(const glm::vec3& position) {
    targetPosition = position;
    hasTargetPosition = true;
}

void RigidBody::MoveRotation(const glm::quat& rotation) {
    targetRotation = rotation;
    hasTargetRotation = true;
}

void RigidBody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic)
        return;
    switch (mode) {
    // With mass 2, a Force of 10 adds 5 to the acceleration, which Advance scales by dt, while an
    // Impulse of 10 adds 5 to the velocity whatever the step length.
    case ForceMode::Force:
        pendingAcceleration += force / mass;
        break;
    case ForceMode::Acceleration:
        pendingAcceleration += force;
        break;
    case ForceMode::Impulse:
        pendingVelocityChange += force / mass;
        break;
    case ForceMode::VelocityChange:
        pendingVelocityChange += force;
        break;
    }
}

void RigidBody::Advance(float dt) {
    Transform& t = GetTransform();
    if (hasTargetPosition)
        t.SetPosition(targetPosition);
    if (hasTargetRotation)
        t.SetRotation(targetRotation);
    hasTargetPosition = false;
    hasTargetRotation = false;
    if (!isKinematic) {
        velocity += pendingAcceleration * dt + pendingVelocityChange;
        // Drag 2 with dt 0.02 keeps 0.96 of the velocity; the clamp stops a drag * dt above 1 from
        // reversing it.
        if (drag > 0.0f)
            velocity *= std::max(0.0f, 1.0f - drag * dt);
        // Starts from the position set above, so a dynamic body with a target ends at the target
        // plus velocity * dt.
        if (velocity != glm::vec3(0.0f))
            t.SetPosition(t.Position() + velocity * dt);
    }
    pendingAcceleration = glm::vec3(0.0f);
    pendingVelocityChange = glm::vec3(0.0f);
}

void RigidBody::OnEnable() {
    Runtime::Get().Physics().Register(*this);
}

void RigidBody::OnDisable() {
    // A body taken out of play forgets what it was told to do, so that it does not jump when it returns.
    hasTargetPosition = false;
    hasTargetRotation = false;
    pendingAcceleration = glm::vec3(0.0f);
    pendingVelocityChange = glm::vec3(0.0f);
    if (Runtime* runtime = Runtime::Current())
        runtime->Physics().Unregister(*this);
}

} // namespace Engine
