/*
 * Checks that saves, picks, crashes, wins and the start marker play their effects in the right
 * place, and that those effects end by themselves or are put away when a level loads. Start loads
 * a small level and sets the boat sailing; the tests then call the actors' methods directly
 * instead of steering into contact, and run frames until the effect or page is due. Particle
 * effects are followed through the controller's shared lists of active and delayed ones, rings
 * through the pool they come from.
 */
#include "game/actors/GameEffects.h"
#include "engine/render/Animator.h"
#include "game/actors/CharacterBehaviour.h"
#include "game/actors/CollectableBehavior.h"
#include "game/actors/StartPointBehaviour.h"
#include "game/actors/TrailBehaviour.h"
#include "tests/support/GameWorld.h"
#include "tests/support/PlayingEffects.h"
#include "velora/particles/RingEffectController.h"
#include "velora/particles/UIParticleSystem.h"
#include "velora/pool/Pool.h"

#include <gtest/gtest.h>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;
using TestSupport::PlayingEffects;

// Play on a level of two swimmers beside the boat's way and a coin on it, the boat sailing a long
// straight path.
class GameEffectsTest : public ::testing::Test {
protected:
    // A method and not the constructor, because a fatal assertion needs a function returning void.
    // It leaves only Start when it fails, not the calling test. It can also be called in the
    // middle of a test to load the level afresh.
    void Start() {
        world.PlayLevel(
            GameWorld::MakeLevel({{GameWorld::Sea(5.0f, 0.0f), 1.0f}, {GameWorld::Sea(5.0f, 2.0f), 1.0f}},
                                 {GameWorld::Sea(-4.0f, 4.0f)}));
        // The path is 10 units long, which at 0.06 per step of 0.02 s keeps the boat under way for
        // about three seconds.
        world.Controller().MainTrail()->SetPathPointsList(std::make_shared<const std::vector<glm::vec3>>(
            std::vector<glm::vec3>{{0, 0, -7}, {0, 0, -3}, {0, 0, 3}}));
        world.Controller().StartSimulation();
        ASSERT_TRUE(world.Boat().IsMovementActive());
    }
    CharacterBehaviour& Swimmer(size_t i) { return *world.Controller().Characters()[i]; }
    CollectableBehavior& Coin() {
        for (const auto& entry : world.Controller().Interactables())
            if (auto* coin = dynamic_cast<CollectableBehavior*>(entry.Get()))
                return *coin;
        // The method returns a reference and has nothing to hand back without a coin; the
        // exception fails the test.
        throw std::logic_error("no coin");
    }
    Engine::SceneObject& Graphics() { return *world.Boat().graphicsOriginTransform; }
    // Rings out of the start marker's pool, spreading round a point.
    static int RingsAt(const glm::vec3& point) {
        int rings = 0;
        // The pool lists idle rings as well, so being near the point is not enough: a ring counts
        // only while it is active.
        for (const auto& ring : RingEffectController::Instance()->RingEffectPool()->PooledObjects())
            rings +=
                ring->ActiveSelf() && glm::distance(ring->GetTransform().Position(), point) < 1e-4f ? 1 : 0;
        return rings;
    }

    GameWorld world;
};

TEST_F(GameEffectsTest, TheSceneRegistersEveryEffectTheGamePlays) {
    for (const std::string_view name :
         {GameEffects::SWIMMER_SAVED, GameEffects::COIN_PICKED, GameEffects::BOAT_SINKING}) {
        // Effects are registered under the hash of their name, so a name is looked up the same way
        // here.
        EXPECT_TRUE(ParticlesController::RegisterParticles().contains(ParticlesController::GetHash(name)))
            << name;
    }
    EXPECT_NE(RingEffectController::Instance(), nullptr);
}

TEST_F(GameEffectsTest, ACrashSinksTheBoatWithASplashAndASoundAndOnlyThenShowsTheFailedPage) {
    Start();
    world.Seconds(0.3f);
    // Taken before the crash, since the splash belongs where the boat was hit.
    const glm::vec3 wreck = Graphics().GetTransform().Position();
    world.Boat().OnCollisionWithObstacle();
    EXPECT_EQ(PlayingEffects(GameEffects::BOAT_SINKING, wreck), 1);
    EXPECT_TRUE(world.IsPlaying(GameWorld::Sounds().crash));
    world.Frames(2);
    EXPECT_GT(ParticlesController::ActiveParticles().front()->ParticleSystem()->ParticleCount(), 0u)
        << "the splash is thrown";

    // The boat stays in view and goes under, and the page waits for it.
    const Engine::Transform& model = world.Boat().graphicsAnimator->GetTransform();
    // The sinking lowers the model inside the graphics root, so its local height is read, which
    // does not depend on where the root is.
    world.Seconds(0.7f);
    EXPECT_TRUE(Graphics().ActiveInHierarchy());
    EXPECT_LT(model.LocalPosition().y, 0.0f) << "sinking";
    EXPECT_FALSE(world.Lost());
    // With the two frames and the 0.7 s already run, this stops about 0.07 s before the page is
    // due; the next wait ends about 0.08 s after it.
    world.Seconds(world.Controller().sinkingOutcomeDelay - 0.8f);
    EXPECT_FALSE(world.Lost());
    EXPECT_LT(model.LocalPosition().y, -0.6f) << "nearly under";
    world.Seconds(0.15f);
    EXPECT_TRUE(world.Lost());
    EXPECT_TRUE(world.IsPlaying(GameWorld::Sounds().failed));
}

TEST_F(GameEffectsTest, ASaveAndAPickPlayTheirEffectsWhereTheyHappen) {
    Start();
    Swimmer(0).Save();
    Coin().Interact();
    EXPECT_EQ(PlayingEffects(GameEffects::SWIMMER_SAVED, Swimmer(0).GetTransform().Position()), 1);
    EXPECT_EQ(PlayingEffects(GameEffects::COIN_PICKED, Coin().GetTransform().Position()), 1);
    // The boat has not crashed, so neither of the other two effects may be mistaken for its
    // splash.
    EXPECT_EQ(PlayingEffects(GameEffects::BOAT_SINKING, Graphics().GetTransform().Position()), 0);
    // One-shot effects end by themselves and go back to their pools.
    world.Seconds(2.0f);
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
}

TEST_F(GameEffectsTest, AWinRainsConfettiOnTheCompletePageUntilItCloses) {
    Start();
    Swimmer(0).Save();
    Swimmer(1).Save();
    // With both swimmers saved, ending the movement by hand counts as a win without waiting for
    // the path's end.
    world.Boat().StopMovement();
    world.Controller().OnMovementCompleted();
    world.Seconds(0.6f);
    ASSERT_TRUE(world.Won());
    const UIComplete& page = *UIController::GetPage<UIComplete>();
    Engine::SceneObject& celebration = *page.levelCompletePaticleObj;
    EXPECT_TRUE(celebration.ActiveInHierarchy());
    world.Seconds(1.0f);
    const auto rains = celebration.GetComponentsInChildren<UIParticleSystem>();
    ASSERT_FALSE(rains.empty());
    for (const UIParticleSystem* rain : rains) {
        EXPECT_TRUE(rain->IsPlaying());
        EXPECT_GT(rain->Particles().size(), 5u);
        // The live particles have to stay within the number the pool is sized for.
        EXPECT_LE(static_cast<int32_t>(rain->Particles().size()), rain->PoolEstimate());
    }
    world.Seconds(2.0f);
    world.Game().OnLevelCompletePanelClosed();
    world.Seconds(1.0f);
    // ActiveSelf and not ActiveInHierarchy: a closed page would hide its children anyway, and the
    // object itself has to be switched off.
    EXPECT_FALSE(celebration.ActiveSelf()) << "off while closed, so the next win starts it again";
}

TEST_F(GameEffectsTest, LoadingALevelPutsAwayEveryEffectOfTheLastOne) {
    Start();
    Swimmer(0).Save();
    Coin().Interact();
    world.Boat().OnCollisionWithObstacle();
    // Asks for a start one second from now. It is not among the active effects until then, which
    // is why three are counted below and not four.
    const auto later = ParticlesController::PlayParticle(GameEffects::COIN_PICKED, 1.0f);
    ASSERT_NE(later, nullptr);
    world.Frames(3);
    ASSERT_EQ(ParticlesController::ActiveParticlesCount(), 3);
    // Collected before the load, because the controller's list is empty afterwards and no longer
    // leads to these objects.
    std::vector<Engine::Ref<Engine::SceneObject>> instances;
    for (const auto& playing : ParticlesController::ActiveParticles())
        instances.emplace_back(playing->ParticleSystem()->GetSceneObject());

    world.Load(GameController::CurrentLevelIndex());
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
    EXPECT_TRUE(ParticlesController::DelayedParticles().empty());
    EXPECT_TRUE(later->IsPutAway());
    for (const auto& instance : instances) {
        // The object must still exist: effects go back to their pool inactive and are not
        // destroyed.
        ASSERT_TRUE(instance);
        EXPECT_FALSE(instance->ActiveSelf());
    }
    // Longer than the one second the delayed effect had asked for, so a start that was not
    // cancelled would show.
    world.Seconds(1.5f);
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0) << "the cancelled start stays cancelled";
}

TEST_F(GameEffectsTest, ARingSpreadsFromTheStartMarkerWheneverAStrokeCanBegin) {
    world.Load(0);
    const glm::vec3 marker = world.Controller().StartPoint()->Position();
    EXPECT_EQ(RingsAt(marker), 0) << "not under the main menu";
    world.Game().StartGame();
    world.Frames(1);
    EXPECT_EQ(RingsAt(marker), 1);
    // A ring lives for startRingSeconds; the extra tenth makes sure it is over.
    world.Seconds(world.Controller().startRingSeconds + 0.1f);
    EXPECT_EQ(RingsAt(marker), 0) << "back in its pool";

    Start();
    // Lets any ring from the new level's start run out, so the one counted below can only come
    // from the undo.
    world.Seconds(world.Controller().startRingSeconds + 0.1f);
    world.Controller().Undo();
    world.Frames(1);
    // The marker's position is read again because Start has loaded another level since.
    EXPECT_EQ(RingsAt(world.Controller().StartPoint()->Position()), 1) << "again after the undo";
}

} // namespace
} // namespace Velora::Tidewatch
