/*
 * Checks how named particle effects are registered, played, stopped and given back to their pools.
 * An effect is registered under its name, PlayParticle or Particle::Play hands out a ParticleCase
 * for a pooled instance, and the controller lists that case as active or delayed until it is put
 * away. Finished or timed-out effects are noticed by a check on every fifth frame, so the tests
 * count ticks as carefully as seconds. The registry and the lists are reached through static
 * calls, and tests that loop over two variants call Clear() between rounds.
 */
#include "velora/particles/ParticlesController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/Runtime.h"
#include "tests/velora/tween/TweenFixture.h"
#include "velora/particles/Particle.h"
#include "velora/particles/ParticleCase.h"
#include "velora/particles/ParticleInstanceGuard.h"
#include "velora/particles/TrailParticleBehaviour.h"
#include "velora/pool/PoolManager.h"

#include <gtest/gtest.h>

namespace {

using Velora::ParticlesController;

// An effect that emits for ever (looping) or for one short cycle, its particles living lifetime seconds.
Engine::Template EffectTemplate(bool looping, float lifetime = 0.3f, bool trail = false) {
    // The values are captured by copy because the template builds its instances later, after this
    // function has returned. At 20 particles a second, a cycle of 0.2 s emits about 4, far below
    // the limit of 50.
    return {"Effect", [looping, lifetime, trail](Engine::SceneObject& root) {
                Engine::ParticleSettings settings;
                settings.looping = looping;
                settings.duration = 0.2f;
                settings.emissionRate = 20.0f;
                settings.startLifetime = lifetime;
                settings.maxParticles = 50;
                root.AddComponent<Engine::ParticleSystem>(settings);
                if (trail) {
                    auto& line = root.AddComponent<Engine::TrailRenderer>();
                    root.AddComponent<Velora::TrailParticleBehaviour>().trails.emplace_back(line);
                }
            }};
}

class ParticlesControllerTest : public TestSupport::TweenFixture {
protected:
    // Effects take their instances from pools, so the pool manager is set up before any test
    // registers one.
    ParticlesControllerTest() { MakeObject("Pool Manager").AddComponent<Velora::PoolManager>(); }

    // The authored list has to be filled before Initialise(), which is what registers its entries.
    ParticlesController& MakeController(std::vector<std::shared_ptr<Velora::Particle>> authored) {
        auto& controller = MakeObject("Particles").AddComponent<ParticlesController>();
        controller.particles = std::move(authored);
        controller.Initialise();
        return controller;
    }
    // A case without a particle system counts as not out.
    static bool IsOut(const Velora::ParticleCase& c) {
        return c.ParticleSystem() != nullptr && c.ParticleSystem()->GetSceneObject().ActiveSelf();
    }
};

TEST_F(ParticlesControllerTest, RegistryKeepsTheFirstOfANameAndReportsMissingEffects) {
    MakeController({std::make_shared<Velora::Particle>("Splash", EffectTemplate(false))});
    // The second effect under a name is refused with -1 and an error, and the registry still holds
    // one entry.
    EXPECT_EQ(ParticlesController::RegisterParticle("Splash", EffectTemplate(true)), -1);
    EXPECT_EQ(logs.Count("[Particle Controller]: Particle with name Splash already register!",
                         Engine::LogLevel::Error),
              1u);
    EXPECT_EQ(ParticlesController::RegisterParticles().size(), 1u);

    // A lookup that fails, by name or by hash, returns null and logs what was asked for, so
    // callers have to test the result.
    EXPECT_EQ(ParticlesController::PlayParticle("Nothing"), nullptr);
    EXPECT_TRUE(logs.Contains("[Particles System]: Particle with type Nothing is missing!"));
    EXPECT_EQ(ParticlesController::PlayParticle(12345), nullptr);
    EXPECT_TRUE(logs.Contains("[Particles System]: Particle with hash 12345 is missing!"));

    auto played = ParticlesController::PlayParticle(ParticlesController::GetHash("Splash"));
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(played->ParticleSystem()->IsPlaying());
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 1);
}

TEST_F(ParticlesControllerTest, FinishedEffectIsPutAwayByTheCheckOfEveryFifthFrameAndReused) {
    MakeController({std::make_shared<Velora::Particle>("Trail", EffectTemplate(false, 0.1f, true), true)});
    auto first = ParticlesController::PlayParticle("Trail");
    ASSERT_NE(first, nullptr);
    Engine::SceneObject& instance = first->ParticleSystem()->GetSceneObject();
    auto* line = instance.GetComponent<Engine::TrailRenderer>();
    const glm::vec3 point(1.0f);
    // Puts a point on the trail by hand, so that the count of 0 checked later shows the trail was
    // cleared on the way back to the pool.
    line->AddPositions({&point, 1});

    // The cycle ends at 0.2 s and its last particles at 0.3 s; checks come at frames 5, 10 ...
    Ticks(4, 0.1f);
    // At 0.4 s the effect has been over for 0.1 s, yet it still counts as active because frame 5
    // has not come.
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 1);
    Tick(0.1f);
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
    EXPECT_TRUE(ParticlesController::ActiveParticles().empty());
    EXPECT_FALSE(instance.ActiveSelf());
    EXPECT_EQ(line->PositionCount(), 0u);

    // The same object comes back, so the effect was switched off and pooled, not destroyed.
    auto second = ParticlesController::PlayParticle("Trail");
    EXPECT_EQ(&second->ParticleSystem()->GetSceneObject(), &instance);
}

TEST_F(ParticlesControllerTest, DelayedEffectStartsLaterOrIsCancelledWithItsInstanceByClear) {
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared);
        // Each round needs its own name, as a second registration under the same one would be
        // refused. The effect loops, so it can't end by itself and blur the result.
        auto particle =
            std::make_shared<Velora::Particle>(cleared ? "Cleared" : "Started", EffectTemplate(true));
        ParticlesController::RegisterParticle(particle);
        auto delayed = particle->Play(0.5f);
        ASSERT_NE(delayed, nullptr);
        EXPECT_FALSE(delayed->ParticleSystem()->IsPlaying());
        // A waiting effect already holds its instance but is listed as delayed, not active.
        EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
        EXPECT_EQ(ParticlesController::DelayedParticles().size(), 1u);
        Ticks(4, 0.1f);
        EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
        if (cleared)
            ParticlesController::Clear();
        // Passes the delay of 0.5 s: 0.4 s went by before Clear(), 0.6 s have gone by after this.
        // A start that Clear() failed to cancel would show here.
        Ticks(2, 0.1f);
        EXPECT_TRUE(ParticlesController::DelayedParticles().empty());
        EXPECT_EQ(ParticlesController::ActiveParticlesCount(), cleared ? 0 : 1);
        EXPECT_EQ(delayed->ParticleSystem()->IsPlaying(), !cleared);
        EXPECT_EQ(IsOut(*delayed), !cleared);
        // Empties the active list, so that the next round can again expect a count of 0.
        ParticlesController::Clear();
    }
}

TEST_F(ParticlesControllerTest, DurationStopsAnEndlessEffectAtTheFirstCheckAfterIt) {
    MakeController({std::make_shared<Velora::Particle>("Smoke", EffectTemplate(true, 0.3f))});
    auto smoke = ParticlesController::PlayParticle("Smoke");
    smoke->SetDuration(1.0f);
    Engine::ParticleSystem* system = smoke->ParticleSystem();
    Ticks(9, 0.1f);
    EXPECT_TRUE(system->IsEmitting());
    // Frame 10 (t = 1.0 s) is not past the limit; frame 15 is, and stops the emission.
    Ticks(6, 0.1f);
    EXPECT_FALSE(system->IsEmitting());
    // Stopping ends the emission but leaves the living particles to finish, so the case stays
    // active until they are gone.
    EXPECT_TRUE(system->IsAlive());
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 1);
    // The particles are gone by 1.8 s; the check at frame 20 puts the effect away.
    Ticks(5, 0.1f);
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
    EXPECT_FALSE(system->GetSceneObject().ActiveSelf());
}

TEST_F(ParticlesControllerTest, EffectUnderATargetIsPutAwayWhenTheTargetGoesInactiveOrIsDestroyed) {
    MakeController({std::make_shared<Velora::Particle>("Follow", EffectTemplate(true))});
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed);
        Engine::SceneObject& target = MakeObject("Boat");
        auto follow = ParticlesController::PlayParticle("Follow");
        follow->SetTarget(target, glm::vec3(0.0f, 1.0f, 0.0f));
        // Held as a Ref, which can tell below whether the instance outlived its target.
        Engine::Ref<Engine::SceneObject> instance = follow->ParticleSystem()->GetSceneObject();
        EXPECT_EQ(instance->GetTransform().Parent(), &target.GetTransform());
        Tick(0.1f);
        if (destroyed)
            Engine::Destroy(target);
        else
            target.SetActive(false);
        // The two rounds use four ticks in total, so the check of frame 5 has not run yet: the
        // effect is put away because of its target, within one frame.
        Tick(0.1f);
        ASSERT_TRUE(instance);
        EXPECT_TRUE(follow->IsPutAway());
        EXPECT_FALSE(instance->ActiveSelf());
        // The instance has to leave the target, since a child would be destroyed along with its
        // parent and be lost to the pool.
        EXPECT_EQ(instance->GetTransform().Parent(), nullptr);
        EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
        EXPECT_FALSE(logs.Contains("Destroyed pool object"));
        auto again = ParticlesController::PlayParticle("Follow");
        EXPECT_EQ(&again->ParticleSystem()->GetSceneObject(), instance.Get());
        ParticlesController::Clear();
    }
}

TEST_F(ParticlesControllerTest, EveryInstanceCarriesItsGuardFromTheStartWhereverThePoolMadeIt) {
    auto splash = std::make_shared<Velora::Particle>("Splash", EffectTemplate(true), false, 1);
    MakeController({splash});
    // One starting instance, and more made later by the pool itself: none waits for a play to be guarded,
    // so playing never adds a component.
    splash->ParticlePool()->CreatePoolObjects(3);
    // The pool held one instance and was asked for 3: the number is the total wanted, not how many
    // to add.
    ASSERT_EQ(splash->ParticlePool()->PooledObjects().size(), 3u);
    for (const auto& instance : splash->ParticlePool()->PooledObjects())
        EXPECT_NE(instance.Get()->GetComponent<Velora::ParticleInstanceGuard>(), nullptr);
}

} // namespace
