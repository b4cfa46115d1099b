#pragma once

namespace Engine {

/// How RigidBody::AddForce reads its vector at the next physics step (m = mass, dt = step length).
enum class ForceMode {
    /// A force: velocity += force / m * dt.
    Force,
    /// An acceleration, mass ignored: velocity += force * dt.
    Acceleration,
    /// An impulse: velocity += force / m.
    Impulse,
    /// A change of velocity, mass ignored: velocity += force.
    VelocityChange,
};

} // namespace Engine
