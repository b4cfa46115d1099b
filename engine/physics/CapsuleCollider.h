#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A capsule (a cylinder with round ends) along one of the object's axes: a centre, a radius and a total
/// height, end caps included. The height scales with that axis, the radius with the larger of the others;
/// a height below twice the radius makes a ball.
class CapsuleCollider final : public Collider {
public:
    /// The local axis the capsule lies along.
    enum class Direction { X = 0, Y = 1, Z = 2 };

    /// Centre in the object's local space.
    const glm::vec3& Center() const { return center; }
    void SetCenter(const glm::vec3& value) { center = value; }
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    /// Total length from tip to tip, before scaling.
    float Height() const { return height; }
    void SetHeight(float value) { height = value; }
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value) { direction = value; }

    ColliderShape WorldShape() const override;

private:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    Direction direction = Direction::Y;
};

} // namespace Engine
