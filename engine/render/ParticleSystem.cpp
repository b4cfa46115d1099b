/*
 * Simulates particles on the CPU. Update passes the frame time to Simulate, which ages and moves
 * the live particles, then emits new ones, then checks whether the system has finished. Play and
 * Stop mostly set flags that the next Simulate acts on, across the object's subtree if asked. The
 * particle vector is unordered, since a dead particle is replaced by the last one. Random draws
 * come from one per-system sequence, so the order of draws decides what each particle looks like.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {
// Shortest cycle accepted, so that a long frame never loops without end.
constexpr float MIN_DURATION = 0.01f;

// Visits every system on the object, then its children depth-first. The action is passed by
// reference so that one object, with its state, serves the whole walk.
template <class F> void VisitTree(SceneObject& object, F& action) {
    for (const auto& c : object.Components())
        if (auto* system = dynamic_cast<ParticleSystem*>(c.get()))
            action(*system);
    for (Transform* child : object.GetTransform().Children())
        VisitTree(child->GetSceneObject(), action);
}
} // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial) {
    SetSettings(std::move(initial));
}

void ParticleSystem::SetSettings(ParticleSettings value) {
    value.maxParticles = std::max(value.maxParticles, 0);
    value.duration = std::max(value.duration, MIN_DURATION);
    const auto limit = static_cast<size_t>(value.maxParticles);
    // Lowering the limit drops particles from the end of the vector, which are not necessarily the
    // oldest or the newest.
    if (particles.size() > limit)
        particles.resize(limit);
    particles.reserve(limit);
    settings = std::move(value);
    // Zero means unseeded: the next draw starts the sequence again from the new settings' seed.
    randomState = 0;
}

template <class F> void ParticleSystem::ForEachSystem(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    // The walk starts at this system's own object, so it reaches this system and any others beside
    // it.
    VisitTree(GetSceneObject(), action);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& s) { s.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) { s.particles.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren)
        return IsAliveSelf();
    bool alive = false;
    auto check = [&alive](const ParticleSystem& s) { alive = alive || s.IsAliveSelf(); };
    VisitTree(GetSceneObject(), check);
    return alive;
}

void ParticleSystem::PlaySelf() {
    // A non-looping system still counts as playing after emission ends, until its last particle
    // dies, so Play is ignored during that time.
    if (playing)
        return;
    playing = true;
    emitting = true;
    burstPending = true;
    awaitingFinish = true;
    cycleTime = 0.0f;
    emissionDebt = 0.0f;
}

// Leaves awaitingFinish set, so a played system still reaches Finish, and its stop action, in the
// Simulate call that finds no particles left.
void ParticleSystem::StopSelf(StopBehavior behavior) {
    playing = false;
    emitting = false;
    burstPending = false;
    if (behavior == StopBehavior::StopEmittingAndClear)
        particles.clear();
}

void ParticleSystem::Emit(int count) {
    EmitParticles(count);
}

void ParticleSystem::Simulate(float seconds) {
    // Negative, NaN and infinite steps count as 0. Such a step ages nothing but still fires a
    // pending burst.
    const float dt = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;

    for (size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // Fills the gap with the last particle and leaves i unchanged, so the moved particle
            // gets its own step next.
            p = particles.back();
            particles.pop_back();
            continue;
        }
        // Velocity changes before position, so gravity already affects this step's movement: with
        // gravity 10 and a step of 0.1, a particle at rest drops 0.1.
        p.velocity.y -= settings.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        const float n = p.age / p.lifetime;
        p.size =
            p.startSize * (settings.sizeOverLifetime.Empty() ? 1.0f : settings.sizeOverLifetime.Evaluate(n));
        p.color = p.startColor * settings.colorOverLifetime.Evaluate(n);
        ++i;
    }

    // Emission follows the ageing loop, so new particles begin at age 0 and do not move until the
    // next step.
    if (emitting) {
        if (burstPending) {
            burstPending = false;
            EmitParticles(settings.burstCount);
        }
        // Splits the step at cycle ends. With a looping duration of 5, cycleTime 4.9 and a step of
        // 0.3, the first pass uses 0.1 and starts a new cycle with its burst; the second uses 0.2
        // and leaves cycleTime at 0.2.
        float remaining = dt;
        while (emitting) {
            const float left = settings.duration - cycleTime;
            const bool cycleEnds = remaining >= left;
            const float step = cycleEnds ? left : remaining;
            // Carries the fraction of a particle over to later steps: at rate 10, a step of 0.25
            // owes 2.5, emits 2 and keeps 0.5.
            emissionDebt += settings.emissionRate * step;
            const float whole = std::floor(emissionDebt);
            emissionDebt -= whole;
            EmitParticles(static_cast<int>(whole));
            if (!cycleEnds) {
                cycleTime += step;
                break;
            }
            remaining -= step;
            if (settings.looping) {
                cycleTime = 0.0f;
                EmitParticles(settings.burstCount);
            } else {
                cycleTime = settings.duration;
                emitting = false;
            }
        }
    }

    // Particles from Emit on a system that was never played do not trigger Finish, because only
    // PlaySelf sets awaitingFinish.
    if (awaitingFinish && !emitting && particles.empty())
        Finish();
}

void ParticleSystem::Finish() {
    // The flags are cleared before the stop action, so the action runs on a system already marked
    // as finished, and only once per play.
    awaitingFinish = false;
    playing = false;
    switch (settings.stopAction) {
    case ParticleStopAction::None:
        break;
    case ParticleStopAction::Disable:
        GetSceneObject().SetActive(false);
        break;
    case ParticleStopAction::Destroy:
        if (Runtime::Current() != nullptr)
            Engine::Destroy(GetSceneObject());
        break;
    }
}

void ParticleSystem::EmitParticles(int count) {
    const size_t limit = static_cast<size_t>(settings.maxParticles);
    // Compares before subtracting because size_t would wrap below 0. Particles beyond the room are
    // dropped, not queued.
    const size_t room = limit > particles.size() ? limit - particles.size() : 0;
    const size_t n = std::min(room, static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < n; ++i)
        EmitOne();
}

float ParticleSystem::Varied(float variation) {
    // No draw without variation: systems that use none keep the sequence they always had.
    if (variation <= 0.0f)
        return 1.0f;
    // Stays above 0 and at most 1: variation 0.25 with a draw of 0.5 gives 0.875.
    return 1.0f - std::min(variation, 1.0f) * NextRandom();
}

float ParticleSystem::NextRandom() {
    if (randomState == 0) {
        const uint32_t seed =
            settings.randomSeed != 0 ? settings.randomSeed : (SlotIndex() + 1u) * 2654435761u;
        // The state must not be 0, since xorshift would then yield 0 forever.
        randomState = seed != 0 ? seed : 1u;
    }
    // xorshift32: the same sequence on every compiler and standard library.
    randomState ^= randomState << 13;
    randomState ^= randomState >> 17;
    randomState ^= randomState << 5;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
    return static_cast<float>(randomState >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::EmitOne() {
    const float maxAngle = glm::radians(std::clamp(settings.shapeAngle, 0.0f, 180.0f));
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's solid
    // angle. At shapeAngle 90, a draw of 0.5 gives cosine 0.5, which is 60 degrees off forward.
    const float cosTheta = 1.0f - NextRandom() * (1.0f - std::cos(maxAngle));
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = NextRandom() * 2.0f * std::numbers::pi_v<float>;
    glm::vec3 direction(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
    glm::vec3 origin(0.0f);
    // World particles take the object's rotation and position once, at birth; its scale is not
    // applied. Local ones stay relative to the object.
    if (settings.simulationSpace == SimulationSpace::World) {
        const Transform& t = GetTransform();
        direction = t.Rotation() * direction;
        origin = t.Position();
    }

    Particle p;
    // The offset runs along the flight direction, so particles start inside the emission cone and
    // fly outward.
    p.position = origin + direction * (settings.shapeRadius * NextRandom());
    p.velocity = direction * (settings.startSpeed * Varied(settings.startSpeedVariation));
    p.startColor = settings.startColor;
    p.color = settings.startColor * settings.colorOverLifetime.Evaluate(0.0f);
    p.startSize = settings.startSize * Varied(settings.startSizeVariation);
    p.size =
        p.startSize * (settings.sizeOverLifetime.Empty() ? 1.0f : settings.sizeOverLifetime.Evaluate(0.0f));
    // The floor keeps the lifetime positive for the division that gives normalised age.
    p.lifetime = std::max(settings.startLifetime * Varied(settings.startLifetimeVariation), 0.0001f);
    if (settings.angularSpeed > 0.0f) {
        p.rotation = NextRandom() * 360.0f;
        p.angularVelocity = (NextRandom() * 2.0f - 1.0f) * settings.angularSpeed;
    }
    particles.push_back(p);
}

void ParticleSystem::OnEnable() {
    if (settings.playOnAwake)
        PlaySelf();
}

void ParticleSystem::OnDisable() {
    StopSelf(StopBehavior::StopEmittingAndClear);
    // Cancels the pending finish, so disabling the component does not set off the stop action.
    awaitingFinish = false;
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

} // namespace Engine
