/*
 * Follows one ring effect from spawn to reuse. The controller takes a ring from its pool and
 * returns a case for it; a tween then drives scale and colour together, and at the end the ring is
 * switched off and can be handed out again.
 */
#include "velora/particles/RingEffectController.h"

#include "engine/render/MeshRenderer.h"
#include "tests/velora/tween/TweenFixture.h"
#include "velora/particles/RingEffectCase.h"
#include "velora/pool/PoolManager.h"

#include <gtest/gtest.h>

namespace {

using Velora::RingEffectCase;
using Velora::RingEffectController;

class RingEffectTest : public TestSupport::TweenFixture {
protected:
    // The gradient member is declared further down but is already built when this body passes it
    // on, since members are initialised before the constructor body.
    RingEffectTest() {
        MakeObject("Pool Manager").AddComponent<Velora::PoolManager>();
        Engine::Template ring{"Ring",
                              [](Engine::SceneObject& root) { root.AddComponent<Engine::MeshRenderer>(); }};
        MakeObject("Rings").AddComponent<RingEffectController>(ring, gradient);
    }
    // Reads the colour from the renderer's property overrides and dereferences it unchecked, so
    // the effect must have set it already.
    static Engine::Color ColorOf(const Engine::SceneObject& ring) {
        return *ring.GetComponent<Engine::MeshRenderer>()->Overrides().FindColor(
            RingEffectCase::SHADER_COLOR_PROPERTY);
    }

    Engine::Gradient gradient{Engine::Color(1.0f, 0.0f, 0.0f, 1.0f), Engine::Color(0.0f, 0.0f, 1.0f, 0.0f)};
};

TEST_F(RingEffectTest, RingGrowsFromATenthToItsTargetThroughTheGradientThenGoesBackToItsPool) {
    auto ringCase = RingEffectController::SpawnEffect(glm::vec3(2.0f, 0.0f, 1.0f), 3.0f, 0.5f,
                                                      Velora::Ease::Type::Linear);
    ASSERT_NE(ringCase, nullptr);
    Engine::SceneObject& ring = *ringCase->ParentObject();
    EXPECT_EQ(ring.GetTransform().Position(), glm::vec3(2.0f, 0.0f, 1.0f));
    // The first colour is there at spawn, before any tick.
    EXPECT_EQ(ColorOf(ring), gradient.Evaluate(0.0f));

    Tick(0.0f);
    EXPECT_FLOAT_EQ(ring.GetTransform().LocalScale().x, 0.1f);
    Tick(0.25f);
    // Half of 0.5 s has passed with linear easing, so the scale is 0.1 + 0.5 * (3.0 - 0.1) = 1.55.
    EXPECT_FLOAT_EQ(ring.GetTransform().LocalScale().x, 0.1f + 0.5f * 2.9f);
    EXPECT_EQ(ColorOf(ring), gradient.Evaluate(0.5f));
    Tick(0.25f);
    EXPECT_EQ(ring.GetTransform().LocalScale(), glm::vec3(3.0f));
    EXPECT_EQ(ColorOf(ring), gradient.Evaluate(1.0f));
    EXPECT_FALSE(ring.ActiveSelf());

    // This overload brings its own gradient, yet draws on the same pool and gets the same ring
    // back.
    auto next =
        RingEffectController::SpawnEffect(glm::vec3(0.0f), gradient, 1.0f, 0.5f, Velora::Ease::Type::Linear);
    EXPECT_EQ(next->ParentObject(), &ring);
}

} // namespace
