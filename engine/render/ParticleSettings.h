#pragma once

#include "engine/render/Curve.h"
#include "engine/render/Gradient.h"

#include <cstdint>
#include <string>

namespace Engine {

/// Where a ParticleSystem keeps its particles: moving with its object, or left where they were born.
enum class SimulationSpace { Local, World };

/// What a ParticleSystem does when it has finished (emission over and no particle left).
enum class ParticleStopAction { None, Disable, Destroy };

/// The authored behaviour of a ParticleSystem.
struct ParticleSettings {
    /// Length of one emission cycle in seconds.
    float duration = 5.0f;
    /// Starts a new cycle when one ends.
    bool looping = true;
    /// Plays when the component is enabled.
    bool playOnAwake = true;
    /// Most particles alive at once; storage for them is made once.
    int maxParticles = 1000;

    /// Particles emitted per second while emitting.
    float emissionRate = 10.0f;
    /// Particles emitted at the start of each cycle.
    int burstCount = 0;

    float startLifetime = 5.0f;
    /// Speed along the emission direction, units per second.
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor{1.0f};
    /// Shares (0 to 1) by which each particle's start speed, size and lifetime fall short of the values
    /// above at random, so that a burst does not move as one.
    float startSpeedVariation = 0.0f;
    float startSizeVariation = 0.0f;
    float startLifetimeVariation = 0.0f;
    /// Above 0, each particle starts at a random turn and spins at up to this many degrees per second,
    /// either way.
    float angularSpeed = 0.0f;
    /// The procedural picture each particle shows, facing the camera (empty: a soft disc).
    std::string sprite;
    /// Downward acceleration, units per second squared.
    float gravity = 0.0f;

    /// Directions are drawn within this angle (degrees) of the object's forward (+z); 180 is every way.
    float shapeAngle = 25.0f;
    /// Particles are born within this distance of the object.
    float shapeRadius = 0.0f;

    /// Multiplies the start size over normalised age (empty: 1 throughout).
    Curve sizeOverLifetime;
    /// Multiplies the start colour over normalised age.
    Gradient colorOverLifetime;

    SimulationSpace simulationSpace = SimulationSpace::Local;
    ParticleStopAction stopAction = ParticleStopAction::None;
    /// Seed of the system's own random sequence (0: derived from the component).
    uint32_t randomSeed = 0;
};

} // namespace Engine
