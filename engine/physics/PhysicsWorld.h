#pragma once

namespace Engine {

/// The physics simulation of the live runtime.
class PhysicsWorld {
public:
    /// One fixed step: kinematic moves, dynamic bodies, trigger contacts.
    void Step(float dt);
};

} // namespace Engine
