#pragma once

#include "engine/render/Particle.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// A small particle simulation: while playing it emits at a rate, with a burst at the start of every
/// cycle, for a cycle's duration (again and again when looping); each particle flies at its start speed
/// until its lifetime is up. Particles live in storage made once for the most particles allowed, and
/// advance in game time in Update.
class ParticleSystem : public Renderer {
public:
    /// What Stop does to the particles already alive.
    enum class StopBehavior {
        /// Emission stops; live particles finish their lives.
        StopEmitting,
        /// Emission stops and every particle is removed.
        StopEmittingAndClear,
    };

    ParticleSystem() : ParticleSystem(ParticleSettings{}) {}
    explicit ParticleSystem(ParticleSettings settings);

    const ParticleSettings& Settings() const { return settings; }
    /// Replaces the settings; storage grows only when the particle limit does.
    void SetSettings(ParticleSettings value);

    /// Starts a new cycle (the burst fires at the next step); does nothing to a system already playing.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    /// Removes every particle; emission goes on if it was on.
    void Clear(bool withChildren = true);
    /// Emits count particles at once, playing or not (as many as there is room for).
    void Emit(int count);

    /// Played and not yet stopped or finished.
    bool IsPlaying() const { return playing; }
    /// Emitting now: playing and within the cycle (always, when looping).
    bool IsEmitting() const { return emitting; }
    /// Emitting, or with live particles (here or, with children, in a child system).
    bool IsAlive(bool withChildren = true) const;

    size_t ParticleCount() const { return particles.size(); }
    std::span<const Particle> Particles() const { return particles; }
    /// Seconds into the current cycle.
    float CycleTime() const { return cycleTime; }

    /// Advances the simulation by a number of seconds.
    void Simulate(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F> void ForEachSystem(bool withChildren, F&& action);
    void PlaySelf();
    void StopSelf(StopBehavior behavior);
    bool IsAliveSelf() const { return emitting || !particles.empty(); }
    void EmitParticles(int count);
    void EmitOne();
    void Finish();
    float NextRandom();
    // A multiplier of 1 less up to variation (0 to 1), drawn at random.
    float Varied(float variation);

    ParticleSettings settings;
    std::vector<Particle> particles;
    float cycleTime = 0.0f;
    float emissionDebt = 0.0f;
    uint32_t randomState = 0;
    bool playing = false;
    bool emitting = false;
    bool burstPending = false;
    bool awaitingFinish = false;
};

} // namespace Engine
