/*
 * Checks the particle system that draws its particles as UI elements: pool size, bursts, steady
 * emission, motion over a lifetime, and switching off and on. A test fills a settings object,
 * builds a system from it and moves time on in frames of known length, so that the number and age
 * of the particles can be worked out by hand. Where playOnAwake is off, particles come from
 * SpawnParticle or after SetIsPlaying. Pooled particles are children of the system, which lets the
 * tests compare the pool with the particles alive.
 */
#include "velora/particles/UIParticleSystem.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "tests/support/HeadlessWorld.h"
#include "velora/particles/UIParticle.h"
#include "velora/particles/UIParticleSettings.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Velora::UIParticleSystem;
using Velora::UI::Particle::UIParticle;
using Velora::UI::Particle::UIParticleSettings;
using Burst = UIParticleSettings::BurstSettings;

class UIParticleSystemTest : public ::testing::Test, protected TestSupport::HeadlessWorld {
protected:
    // Raises the cap on a frame's length, so that the long ticks used here count in full.
    UIParticleSystemTest() { Engine::Time::SetMaximumDeltaTime(1.0f); }

    static std::shared_ptr<UIParticleSettings> Settings() {
        auto settings = std::make_shared<UIParticleSettings>();
        settings->uiParticleTemplate = {"Dot", [](Engine::SceneObject& root) {
                                            root.AddComponent<Engine::Image>();
                                            root.AddComponent<UIParticle>();
                                        }};
        // Systems play from the start unless a test turns this off before it builds one.
        settings->playOnAwake = true;
        return settings;
    }
    UIParticleSystem& MakeSystem(std::shared_ptr<UIParticleSettings> settings) {
        Engine::SceneObject& node = Create("Particles");
        Engine::RectTransform::Of(node);
        return node.AddComponent<UIParticleSystem>(std::move(settings));
    }
    // Counts living and idle particles alike, since both stay children of the system.
    static size_t Pooled(const UIParticleSystem& system) { return system.GetTransform().ChildCount(); }

    Engine::LogCapture logs;
};

TEST_F(UIParticleSystemTest, PoolIsSizedFromEmissionLifetimeAndBursts) {
    struct Case {
        const char* name;
        int32_t emission;
        float lifetimeMax;
        std::optional<Burst> burst;
        int32_t estimate;
        bool refused;
    };
    // Steady emission expects a fifth more than rate times longest life: 10 * 2.0 * 1.2 = 24. With
    // bursts 0.5 s apart and a life of 1.2 s, those at 0, 0.5 and 1.0 s overlap, so an endless
    // burst of 5 needs 3 * 5 = 15, and one with two loops needs 10. A single burst may have no
    // interval, as nothing repeats; a repeated one without a positive interval is refused.
    const Case cases[] = {
        {"steady emission", 10, 2.0f, std::nullopt, 24, false},
        {"burst repeated 3 times", 0, 1.2f, Burst{5, 3, 0.5f, 1.0f}, 15, false},
        {"burst repeated twice", 0, 1.2f, Burst{5, 2, 0.5f, 1.0f}, 10, false},
        {"endless burst", 0, 1.2f, Burst{5, -1, 0.5f, 0.0f}, 15, false},
        {"burst that never fires", 0, 1.2f, Burst{5, 0, 0.5f, 0.0f}, 0, false},
        {"single burst without interval", 0, 1.2f, Burst{5, 1, 0.0f, 0.0f}, 5, false},
        {"endless burst without interval", 0, 1.2f, Burst{5, -1, 0.0f, 0.0f}, 0, true},
        {"repeated burst, negative interval", 0, 1.2f, Burst{5, 3, -0.5f, 0.0f}, 0, true},
        {"negative count", 0, 1.2f, Burst{-5, 3, 0.5f, 0.0f}, 0, true},
        {"negative emission", -10, 2.0f, std::nullopt, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.Clear();
        auto settings = Settings();
        settings->emissionPerSecond = c.emission;
        settings->lifetime = {1.0f, c.lifetimeMax};
        if (c.burst)
            settings->bursts.push_back(*c.burst);
        UIParticleSystem& system = MakeSystem(settings);
        EXPECT_EQ(system.PoolEstimate(), c.estimate);
        // The pool holds at least one particle, even when the estimate is 0.
        EXPECT_EQ(Pooled(system), static_cast<size_t>(std::max(c.estimate, 1)));
        EXPECT_EQ(logs.Count("", Engine::LogLevel::Error), c.refused ? 1u : 0u);
        EXPECT_EQ(system.BurstsData().size(), c.burst && !c.refused ? 1u : 0u);
        if (c.emission == 10) {
            // The spawn rate is the time between two particles, 1 / 10 s, not a number per second.
            EXPECT_FLOAT_EQ(system.SpawnRate(), 0.1f);
        }
        // A refused system or burst emits nothing, and nothing hangs.
        Frames(8, 0.25f);
        if (c.refused) {
            EXPECT_TRUE(system.Particles().empty());
        }
    }
}

TEST_F(UIParticleSystemTest, BurstsFireOnTheirScheduleAndStopAtTheFirstInactiveOne) {
    struct Case {
        const char* name;
        std::vector<Burst> bursts;
        // Particles alive after each quarter-second frame up to 2.5 s (lifetime 10 s, nothing retires).
        std::vector<size_t> counts;
    };
    // Column n is the time n * 0.25 s. In the first case bursts of 5 at 1.0, 1.5 and 2.0 s give 5,
    // 10 and 15 in columns 4, 6 and 8, and the three loops are then used up. The list is worked
    // through in order and left at the first burst with no loops remaining, so in the last case
    // the burst due at 0.5 s doesn't fire: the one before it was done at the first frame.
    const Case cases[] = {
        {"3 loops from 1 s every 0.5 s", {{5, 3, 0.5f, 1.0f}}, {0, 0, 0, 5, 5, 10, 10, 15, 15, 15}},
        {"for ever every 0.5 s", {{2, -1, 0.5f, 0.0f}}, {2, 4, 4, 6, 6, 8, 8, 10, 10, 12}},
        {"never, holding back the next",
         {{5, 0, 0.5f, 0.0f}, {1, 1, 0.0f, 0.0f}},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a later burst while the first is active",
         {{1, 2, 1.0f, 0.0f}, {3, 1, 0.0f, 0.5f}},
         {1, 4, 4, 5, 5, 5, 5, 5, 5, 5}},
        {"a later burst after the first is done",
         {{1, 1, 0.0f, 0.0f}, {3, 1, 0.0f, 0.5f}},
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = Settings();
        settings->lifetime = {10.0f, 10.0f};
        settings->bursts = c.bursts;
        const float created = Engine::Time::TimeSinceStart();
        UIParticleSystem& system = MakeSystem(settings);
        for (size_t frame = 0; frame < c.counts.size(); ++frame) {
            runtime.Tick(0.25f);
            EXPECT_EQ(system.Particles().size(), c.counts[frame])
                << "at " << Engine::Time::TimeSinceStart() - created << " s";
        }
        // Switches the system off, so that it doesn't go on emitting while the next case runs.
        system.GetSceneObject().SetActive(false);
    }
}

TEST_F(UIParticleSystemTest, LongFrameSpawnsAgedParticlesAndCarriesTheRemainder) {
    auto settings = Settings();
    settings->emissionPerSecond = 10;
    settings->lifetime = {5.0f, 5.0f};
    settings->speed = {100.0f, 100.0f};
    UIParticleSystem& system = MakeSystem(settings);
    // At 10 a second, particles are due at 0.1, 0.2 and 0.3 s of this one frame. At its end they
    // are 0.25, 0.15 and 0.05 s old, and at speed 100 they start 25, 15 and 5 units up.
    runtime.Tick(0.35f);
    const float now = Engine::Time::TimeSinceStart();
    ASSERT_EQ(system.Particles().size(), 3u);
    const float ages[] = {0.25f, 0.15f, 0.05f};
    for (size_t i = 0; i < 3; ++i) {
        const UIParticle& particle = *system.Particles()[i];
        EXPECT_NEAR(now - particle.SpawnTime(), ages[i], 1e-5f);
        // Born where it would be by now.
        EXPECT_NEAR(particle.AnchoredPosition().y, 100.0f * ages[i], 1e-3f);
    }
    // The last 0.05 s is carried over to the next frame; dropping it would make the real rate
    // depend on the frame length.
    EXPECT_NEAR(now - system.LastSpawnTime(), 0.05f, 1e-5f);
}

TEST_F(UIParticleSystemTest, ParticleShrinksAlongItsCurveAndRetiresAtTheEndOfItsLife) {
    auto settings = Settings();
    settings->playOnAwake = false;
    settings->lifetime = {2.0f, 2.0f};
    settings->startSize = {40.0f, 40.0f};
    settings->scaleCurve = Engine::Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    settings->gravityModifier = 10.0f;
    // With no speed of its own, the particle's velocity comes from gravity alone.
    settings->speed = {0.0f, 0.0f};
    settings->rotationOverLifetime = true;
    settings->angularSpeed = {90.0f, 90.0f};
    settings->colorOverLifetime = true;
    settings->colorOverLifetimeGradient =
        Engine::Gradient(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), Engine::Color(1.0f, 0.0f, 0.0f, 0.0f));
    UIParticleSystem& system = MakeSystem(settings);
    system.SpawnParticle(0.0f);
    // Keeps hold of the particle so it can still be asked after it has left the system's list.
    Engine::Ref<UIParticle> particle = system.Particles().front();
    // One second is half the life: size 40 * 0.5 = 20, rotation 90 * 1 = 90 degrees, fall 10 * 1 =
    // 10.
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(particle->Size().x, 20.0f);
    EXPECT_FLOAT_EQ(particle->Size().y, 20.0f);
    EXPECT_NEAR(particle->EulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NEAR(particle->Velocity().y, -10.0f, 1e-4f);
    // Green runs from 1 to 0. The tolerance is a little over half of a 1/255 step, enough for a
    // channel rounded to 8 bits.
    EXPECT_NEAR(particle->Color().y, 0.5f, 0.6f / 255.0f);
    Frames(3, 0.25f);
    EXPECT_TRUE(particle->IsActive());
    // The eighth frame reaches 2.0 s, the full life; at 1.75 s the particle was still active.
    Frames(1, 0.25f);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_FALSE(particle->IsActive());
}

// A value of 3 must act like 1, so more than full strength doesn't bend the direction further.
// Positions and speeds are spread over a range, hence 20 particles a round, looked at before any
// tick moves them.
TEST_F(UIParticleSystemTest, SpherizeBendsDirectionsAwayFromTheCentre) {
    for (const float spherize : {1.0f, 0.0f, 3.0f}) {
        SCOPED_TRACE(spherize);
        auto settings = Settings();
        settings->playOnAwake = false;
        settings->shape = UIParticleSettings::Shape::Circle;
        settings->circleRadius = 50.0f;
        settings->spherizeDirection = spherize;
        settings->speed = {80.0f, 120.0f};
        UIParticleSystem& system = MakeSystem(settings);
        for (int i = 0; i < 20; ++i)
            system.SpawnParticle(0.0f);
        for (const auto& ref : system.Particles()) {
            const glm::vec2 offset = ref->AnchoredPosition();
            const glm::vec2 v = ref->Velocity();
            const float speed = std::hypot(v.x, v.y);
            EXPECT_GE(speed, 80.0f - 1e-3f);
            EXPECT_LE(speed, 120.0f + 1e-3f);
            EXPECT_LE(std::hypot(offset.x, offset.y), 50.0f + 1e-3f);
            if (spherize >= 1.0f) {
                // The part of the velocity that points away from the centre. It equals the whole
                // speed only if the particle flies straight outwards.
                const float outward = (offset.x * v.x + offset.y * v.y) / std::hypot(offset.x, offset.y);
                EXPECT_NEAR(outward, speed, 1e-2f);
            } else {
                // Without bending, the direction is straight up wherever in the circle the
                // particle starts.
                EXPECT_NEAR(v.x, 0.0f, 1e-4f);
                EXPECT_GT(v.y, 0.0f);
            }
        }
        system.GetSceneObject().SetActive(false);
    }
}

TEST_F(UIParticleSystemTest, IdleSystemAccumulatesNothingAndDisablesWhenDrained) {
    auto settings = Settings();
    settings->playOnAwake = false;
    settings->emissionPerSecond = 10;
    settings->lifetime = {0.5f, 0.5f};
    UIParticleSystem& system = MakeSystem(settings);
    Frames(4, 0.25f);
    EXPECT_TRUE(system.Particles().empty());
    system.SetIsPlaying(true);
    runtime.Tick(0.25f);
    // 0.25 s at 10 a second gives 2 whole particles. Had the idle second been saved up, there
    // would be about 12.
    EXPECT_EQ(system.Particles().size(), 2u);
    system.SetIsPlaying(false);
    // Disabling waits for the living particles: they last 0.5 s, and the 0.75 s that follow are
    // enough to drain them.
    system.SetDisableWhenReady(true);
    Frames(3, 0.25f);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_FALSE(system.GetSceneObject().ActiveSelf());
}

TEST_F(UIParticleSystemTest, SwitchedOffAndOnAgainItStartsWithoutTheParticlesItHad) {
    auto settings = Settings();
    settings->emissionPerSecond = 10;
    settings->lifetime = {5.0f, 5.0f};
    UIParticleSystem& system = MakeSystem(settings);
    Frames(4, 0.25f);
    ASSERT_EQ(system.Particles().size(), 10u);
    system.GetSceneObject().SetActive(false);
    Frames(2, 0.25f);
    system.GetSceneObject().SetActive(true);
    runtime.Tick(0.25f);
    // Again 0.25 s at 10 a second: neither the 10 old particles nor the half second switched off
    // adds to the count.
    EXPECT_EQ(system.Particles().size(), 2u) << "only those of the new showing";
    for (const auto& particle : system.Particles())
        EXPECT_LE(Engine::Time::TimeSinceStart() - particle->SpawnTime(), 0.25f + 1e-4f);
    // 60 is the size from the start, 10 * 5.0 * 1.2.
    EXPECT_EQ(Pooled(system), 60u) << "the old ones went back to the pool, which did not grow";
}

} // namespace
