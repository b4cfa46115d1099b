#pragma once

#include "engine/physics/ForceMode.h"
#include "engine/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

/// Lets the physics step move an object: kinematic bodies go where MovePosition / MoveRotation send them;
/// dynamic ones also integrate their velocity and the forces added since the last step. There is no
/// gravity. The colliders of the object and its children move with it, and their trigger contacts along
/// the step's move are reported.
class RigidBody final : public Component {
public:
    /// A kinematic body ignores velocity and forces. Becoming kinematic stops the body.
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value);
    float Mass() const { return mass; }
    /// Mass is kept above a tiny positive value so that forces stay finite.
    void SetMass(float value);
    /// Fraction of the velocity lost per second (0: none).
    float Drag() const { return drag; }
    void SetDrag(float value);
    /// World units per second.
    const glm::vec3& Velocity() const { return velocity; }
    void SetVelocity(const glm::vec3& value) { velocity = value; }

    /// Where the body stands now (its object's world position).
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    /// Moves the body to position at the next physics step, sweeping its colliders along the way. Moves
    /// and forces not yet applied are dropped when the body is disabled or deactivated.
    void MovePosition(const glm::vec3& position);
    /// Turns the body to rotation at the next physics step.
    void MoveRotation(const glm::quat& rotation);
    /// Adds to the velocity at the next physics step, as the mode says; a kinematic body ignores it.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    /// Applies the pending moves and forces for one step of dt seconds.
    void Advance(float dt);

    bool isKinematic = false;
    float mass = 1.0f;
    float drag = 0.0f;
    glm::vec3 velocity{0.0f};
    glm::vec3 pendingAcceleration{0.0f};
    glm::vec3 pendingVelocityChange{0.0f};
    glm::vec3 targetPosition{0.0f};
    glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool hasTargetPosition = false;
    bool hasTargetRotation = false;
};

} // namespace Engine
