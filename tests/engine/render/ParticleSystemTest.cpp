/*
 * Checks the life of a particle system: when it plays and emits, how many particles it makes, how
 * they move and age, and what ends it. The tests start from one-shot burst settings and change
 * what they look at. Time is driven in two ways: Simulate steps a system by a given length, while
 * Tick runs whole frames of the runtime. Play makes no particles by itself; the burst comes with
 * the first step, and a step of zero length is enough to fire it.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"

#include "tests/engine/render/RenderFixture.h"
#include "tests/support/PrintFields.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

namespace {

using Engine::ParticleSettings;
using Engine::ParticleSystem;
using Stop = ParticleSystem::StopBehavior;

// With no rate and no loop, the burst is the only automatic source of particles, so tests can
// count exactly. A test that wants auto-play must set it before Make, because the system starts as
// soon as the component is added.
ParticleSettings Burst(int count, float lifetime) {
    ParticleSettings s;
    s.playOnAwake = false;
    s.looping = false;
    s.duration = 1.0f;
    s.emissionRate = 0.0f;
    s.burstCount = count;
    s.startLifetime = lifetime;
    return s;
}

class ParticleSystems : public TestSupport::RenderFixture {
protected:
    ParticleSystem& Make(const ParticleSettings& s, Engine::Transform* parent = nullptr) {
        auto& object = runtime.Scenes().ActiveScene().CreateObject("Effect", parent);
        return object.AddComponent<ParticleSystem>(s);
    }
};

TEST_F(ParticleSystems, PlayOnAwakeStartsWhenEnabled) {
    ParticleSettings s = Burst(3, 1.0f);
    s.playOnAwake = true;
    auto& system = Make(s);
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_TRUE(system.IsEmitting());
    EXPECT_EQ(system.ParticleCount(), 0u) << "the burst waits for the first step";
    system.Simulate(0.0f);
    EXPECT_EQ(system.ParticleCount(), 3u);
}

// What play, stop and clear leave behind, one step after the burst.
struct ControlCase {
    std::string name;
    void (*act)(ParticleSystem&);
    bool playing;
    bool emitting;
    bool alive;
    size_t particles;
};

void PrintTo(const ControlCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "playing", c.playing, "emitting", c.emitting, "alive",
                             c.alive, "particles", c.particles);
}

class ParticleControl : public ParticleSystems, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ParticleControl, LeavesTheExpectedState) {
    const ControlCase& c = GetParam();
    auto& system = Make(Burst(4, 1.0f));
    system.Play();
    system.Simulate(0.1f);
    c.act(system);
    EXPECT_EQ(system.IsPlaying(), c.playing);
    EXPECT_EQ(system.IsEmitting(), c.emitting);
    EXPECT_EQ(system.IsAlive(), c.alive);
    EXPECT_EQ(system.ParticleCount(), c.particles);
}

// Alive means emitting or still holding particles: StopKeepsParticles is alive through its four
// particles, ClearKeepsEmitting through its emission with none left, and StopAndClear has neither.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleControl,
    ::testing::Values(
        ControlCase{"Playing", [](ParticleSystem&) {}, true, true, true, 4},
        ControlCase{"StopKeepsParticles", [](ParticleSystem& s) { s.Stop(); }, false, false, true, 4},
        ControlCase{"StopAndClear", [](ParticleSystem& s) { s.Stop(true, Stop::StopEmittingAndClear); },
                    false, false, false, 0},
        ControlCase{"ClearKeepsEmitting", [](ParticleSystem& s) { s.Clear(); }, true, true, true, 0},
        ControlCase{"StoppedParticlesDie",
                    [](ParticleSystem& s) {
                        // Stopping ends emission but not ageing: one more second takes the
                        // particles past their 1 s life.
                        s.Stop();
                        s.Simulate(1.0f);
                    },
                    false, false, false, 0},
        ControlCase{"PlayWhilePlayingDoesNotRestart",
                    [](ParticleSystem& s) {
                        s.Play();
                        // A restarted cycle would fire the burst again on this zero step; the
                        // count stays at 4.
                        s.Simulate(0.0f);
                    },
                    true, true, true, 4}),
    [](const auto& info) { return info.param.name; });

TEST_F(ParticleSystems, RateEmissionCarriesFractionsOver) {
    ParticleSettings s = Burst(0, 10.0f);
    s.emissionRate = 10.0f;
    s.duration = 5.0f;
    auto& system = Make(s);
    system.Play();
    // 10 a second for 0.35 s is 3.5: three are made and the half is kept. The next 0.05 s adds
    // another half, which completes the fourth. Rounding each step down by itself would stay at 3.
    system.Simulate(0.35f);
    EXPECT_EQ(system.ParticleCount(), 3u);
    system.Simulate(0.05f);
    EXPECT_EQ(system.ParticleCount(), 4u);
}

TEST_F(ParticleSystems, LoopingFiresTheBurstEveryCycle) {
    ParticleSettings s = Burst(2, 100.0f);
    s.looping = true;
    s.duration = 0.5f;
    auto& system = Make(s);
    system.Play();
    system.Simulate(0.0f);
    EXPECT_EQ(system.ParticleCount(), 2u);
    // Each 0.5 s cycle begins with a burst of 2: at 0 s, at 0.5 s, and then at 1 s and 1.5 s
    // within the single long step, so 4 * 2 = 8. The 100 s life keeps the earlier ones in the
    // count.
    system.Simulate(0.5f);
    EXPECT_EQ(system.ParticleCount(), 4u);
    system.Simulate(1.0f);
    EXPECT_EQ(system.ParticleCount(), 8u) << "a long step runs every cycle it covers";
    EXPECT_TRUE(system.IsEmitting());
}

TEST_F(ParticleSystems, OneShotEndsAndDisablesItsObject) {
    ParticleSettings s = Burst(5, 0.5f);
    s.stopAction = Engine::ParticleStopAction::Disable;
    auto& system = Make(s);
    system.Play();
    // 59 frames are about 0.98 s: the particles died at 0.5 s, but the cycle lasts 1 s. Two more
    // frames reach 61/60 s, past any rounding around the sixtieth, and the stop action then
    // switches the object off.
    Tick(59);
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_TRUE(system.IsEmitting()) << "the one-second cycle is not over yet";
    EXPECT_TRUE(system.GetSceneObject().ActiveSelf());
    Tick(2);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.GetSceneObject().ActiveSelf());
}

TEST_F(ParticleSystems, EmitWorksWhileStoppedAndRespectsTheLimit) {
    ParticleSettings s = Burst(0, 1.0f);
    s.maxParticles = 10;
    auto& system = Make(s);
    system.Emit(4);
    EXPECT_EQ(system.ParticleCount(), 4u);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive());
    // Only 6 of the 50 fit under the limit of 10; the rest are dropped.
    system.Emit(50);
    EXPECT_EQ(system.ParticleCount(), 10u);
}

TEST_F(ParticleSystems, ChildrenFollowWhenAsked) {
    auto& parent = Make(Burst(1, 1.0f));
    auto& child = Make(Burst(2, 1.0f), &parent.GetTransform());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    // Fires the child's burst, giving it two particles that the parent's own stop must leave
    // alone.
    child.Simulate(0.0f);
    EXPECT_TRUE(parent.IsAlive(true));
    // Passing false limits the stop to the parent; the later call with true reaches the child too.
    parent.Stop(false, Stop::StopEmittingAndClear);
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive(true)) << "the child still has particles";
    parent.Stop(true, Stop::StopEmittingAndClear);
    EXPECT_FALSE(parent.IsAlive(true));
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleSystems, ParticlesFlyInTheWorldAndAge) {
    ParticleSettings s = Burst(1, 2.0f);
    s.simulationSpace = Engine::SimulationSpace::World;
    s.shapeAngle = 0.0f;
    s.startSpeed = 2.0f;
    s.gravity = 1.0f;
    s.sizeOverLifetime = Engine::Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    s.colorOverLifetime = Engine::Gradient(Engine::Color(1.0f), Engine::Color(1, 1, 1, 0));
    auto& system = Make(s);
    system.GetTransform().SetPosition({1, 0, 0});
    system.GetTransform().SetEulerAngles({0, 90, 0});
    system.Play();
    // The particle is born at (1, 0, 0) in this zero step, and the zero shape angle sends it
    // straight forward. One second at speed 2 then gives x = 1 + 2 = 3.
    system.Simulate(0.0f);
    system.Simulate(1.0f);
    ASSERT_EQ(system.ParticleCount(), 1u);
    const Engine::Particle& p = system.Particles()[0];
    EXPECT_NEAR(p.position.x, 3.0f, 1e-5f) << "forward is +x after a quarter turn";
    // Gravity changes the velocity before the position moves: one step of 1 s gives -1 * 1 = -1,
    // where exact free fall would give -0.5. Splitting the step would change this number.
    EXPECT_NEAR(p.position.y, -1.0f, 1e-5f);
    EXPECT_NEAR(p.position.z, 0.0f, 1e-5f);
    // At 1 s of a 2 s life, the size curve and the gradient's alpha are both halfway, at 0.5.
    EXPECT_NEAR(p.size, 0.5f, 1e-5f);
    EXPECT_NEAR(p.color.w, 0.5f, 1e-5f);
    // The age now equals the 2 s lifetime, and that already ends the particle.
    system.Simulate(1.0f);
    EXPECT_EQ(system.ParticleCount(), 0u);
}

TEST_F(ParticleSystems, DeactivationClearsAndReactivationReplays) {
    ParticleSettings s = Burst(3, 5.0f);
    s.playOnAwake = true;
    auto& system = Make(s);
    system.Simulate(0.0f);
    // Unlike a plain Stop, deactivation drops particles that still have time to live. Activating
    // the object counts as waking, so play on awake applies again.
    system.GetSceneObject().SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_FALSE(system.IsPlaying());
    system.GetSceneObject().SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
}

// Variation draws each particle's speed, size and life from up to the given share below the authored
// value; spin turns each one at up to the authored speed either way. Without either, every particle of a
// burst is the same.
TEST_F(ParticleSystems, VariationAndSpinDrawEachParticleWithinTheirRanges) {
    for (const bool varied : {false, true}) {
        SCOPED_TRACE(varied);
        ParticleSettings s = Burst(40, 2.0f);
        s.startSpeed = 4.0f;
        s.startSize = 0.5f;
        if (varied) {
            // These shares give the lower bounds checked below: speed 4 * (1 - 0.5) = 2, size 0.5
            // * (1 - 0.4) = 0.3 and life 2 * (1 - 0.25) = 1.5.
            s.startSpeedVariation = 0.5f;
            s.startSizeVariation = 0.4f;
            s.startLifetimeVariation = 0.25f;
            s.angularSpeed = 300.0f;
        }
        auto& system = Make(s);
        system.Play();
        // No time passes here, so the velocities read below are still those at launch.
        system.Simulate(0.0f);
        ASSERT_EQ(system.ParticleCount(), 40u);
        // The extremes start at the authored values, or at zero for spin, so they move only if
        // some particle differs.
        float slowest = 4.0f, smallest = 0.5f, shortest = 2.0f, spinLeft = 0.0f, spinRight = 0.0f;
        for (const Engine::Particle& p : system.Particles()) {
            const float speed = glm::length(p.velocity);
            EXPECT_LE(speed, 4.0f + 1e-4f);
            EXPECT_GE(speed, 2.0f - 1e-4f);
            EXPECT_LE(p.startSize, 0.5f);
            EXPECT_GE(p.startSize, 0.3f - 1e-5f);
            EXPECT_LE(p.lifetime, 2.0f);
            EXPECT_GE(p.lifetime, 1.5f - 1e-5f);
            EXPECT_LE(std::abs(p.angularVelocity), 300.0f);
            slowest = std::min(slowest, speed);
            smallest = std::min(smallest, p.startSize);
            shortest = std::min(shortest, p.lifetime);
            spinLeft = std::min(spinLeft, p.angularVelocity);
            spinRight = std::max(spinRight, p.angularVelocity);
        }
        if (varied) {
            // These limits lie well inside the allowed ranges, so the burst must really spread;
            // the range checks above would also pass if nothing varied.
            EXPECT_LT(slowest, 3.5f);
            EXPECT_LT(smallest, 0.45f);
            EXPECT_LT(shortest, 1.9f);
            EXPECT_LT(spinLeft, -50.0f);
            EXPECT_GT(spinRight, 50.0f);
            // The turn advances with the spin.
            const Engine::Particle first = system.Particles().front();
            // The copy keeps the rotation from before the step. Lives are at least 1.5 s, so the
            // front particle is still the same one 0.1 s later.
            system.Simulate(0.1f);
            EXPECT_NEAR(system.Particles().front().rotation, first.rotation + first.angularVelocity * 0.1f,
                        1e-3f);
        } else {
            EXPECT_NEAR(slowest, 4.0f, 1e-4f);
            EXPECT_FLOAT_EQ(smallest, 0.5f);
            EXPECT_FLOAT_EQ(shortest, 2.0f);
            EXPECT_EQ(spinLeft, 0.0f);
            EXPECT_EQ(spinRight, 0.0f);
        }
    }
}

} // namespace
