/*
 * Steps a particle trail through hand-driven frames and checks where its particles start, how they
 * move and when none appear. The fixture puts a pool manager and a target in a headless world, and
 * MakeTrail joins them with the settings into a playing trail. The tests set the emission rate
 * before calling MakeTrail, so the trail starts with it.
 */
#include "velora/particles/UIParticleTrail.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "tests/support/HeadlessWorld.h"
#include "velora/particles/UIParticle.h"
#include "velora/particles/UIParticleSettings.h"
#include "velora/pool/PoolGeneric.h"
#include "velora/pool/PoolManager.h"
#include "velora/pool/PoolSettings.h"

#include <gtest/gtest.h>

namespace {

using Velora::UIParticleTrail;
using Velora::UI::Particle::UIParticle;
using Velora::UI::Particle::UIParticleSettings;

class UIParticleTrailTest : public ::testing::Test, protected TestSupport::HeadlessWorld {
protected:
    UIParticleTrailTest() {
        Create("Pool Manager").AddComponent<Velora::PoolManager>();
        settings->uiParticleTemplate = {"Spark", [](Engine::SceneObject& root) {
                                            root.AddComponent<Engine::Image>();
                                            root.AddComponent<UIParticle>();
                                        }};
        // Five seconds outlasts the frames a test here steps, so no particle expires early. Equal
        // values in a pair leave one possible outcome, a speed of 10.
        settings->lifetime = {5.0f, 5.0f};
        settings->speed = {10.0f, 10.0f};
        Engine::RectTransform::Of(target).SetAnchoredPosition(glm::vec2(30.0f, -20.0f));
    }
    UIParticleTrail& MakeTrail(bool withPool) {
        auto& trail =
            Create("Trail").AddComponent<UIParticleTrail>(settings, Engine::RectTransform::Of(target));
        // A typed pool under a taken name comes back null, so the counter keeps the names apart:
        // Sparks 1, Sparks 2.
        if (withPool)
            trail.SetPool(Velora::PoolManager::AddPool<UIParticle>(Velora::PoolSettings(
                "Sparks " + std::to_string(++pools), settings->uiParticleTemplate, 4, true)));
        trail.SetNormalizedVelocity(glm::vec3(1.0f, 0.0f, 0.0f));
        trail.Init();
        trail.SetIsPlaying(true);
        return trail;
    }

    std::shared_ptr<UIParticleSettings> settings = std::make_shared<UIParticleSettings>();
    Engine::SceneObject& target = Create("Target");
    Engine::LogCapture logs;
    int pools = 0;
};

TEST_F(UIParticleTrailTest, EmitsFromTheTargetAlongItsDirection) {
    settings->emissionPerSecond = 4;
    UIParticleTrail& trail = MakeTrail(true);
    Frames(2, 0.25f);
    ASSERT_EQ(trail.Particles().size(), 2u);
    // Four per second gives one particle per 0.25 s frame. After two frames the first has moved
    // for just one of them, to x = 30 + 2.5 = 32.5, because it is not moved in the frame that
    // emits it.
    const UIParticle& first = *trail.Particles().front();
    EXPECT_NEAR(first.AnchoredPosition().x, 30.0f + 10.0f * 0.25f, 1e-3f);
    EXPECT_NEAR(first.AnchoredPosition().y, -20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(first.Velocity().x, 10.0f);
}

TEST_F(UIParticleTrailTest, RefusedRateOrMissingPoolEmitsNothingAndSaysWhy) {
    struct Case {
        const char* name;
        int32_t emission;
        bool withPool;
        const char* message;
    };
    const Case cases[] = {
        {"negative rate", -4, true, "has emission rate -4; it does not emit."},
        {"no rate", 0, true, nullptr},
        {"no pool", 4, false, "plays without a pool."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.Clear();
        settings->emissionPerSecond = c.emission;
        UIParticleTrail& trail = MakeTrail(c.withPool);
        Frames(4, 0.25f);
        EXPECT_TRUE(trail.Particles().empty());
        // One error for four frames: the reason is not repeated per frame. A rate of zero emits
        // nothing without an error.
        EXPECT_EQ(logs.Count("", Engine::LogLevel::Error), c.message != nullptr ? 1u : 0u);
        if (c.message != nullptr) {
            EXPECT_TRUE(logs.Contains(c.message));
        }
        // The trails share one world, so this one is switched off before the next case steps
        // frames and counts errors.
        trail.GetSceneObject().SetActive(false);
    }
}

} // namespace
