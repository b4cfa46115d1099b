/*
 * Plays whole levels by strokes and taps in sea coordinates, lets time pass and then asks the
 * controller, the boat, the actors and the pages what came of it. Play and PlayLevel leave a level
 * ready for strokes, while Load stops at the main menu with input still off. An outcome comes in
 * two steps: the run is decided first, and the win or loss is announced after a delay. Tests
 * therefore sail until the decision and wait a little longer before they read Won, Lost or Stars.
 * The coin counts and the current level index are read through static calls, not from a particular
 * actor.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Animator.h"
#include "engine/render/TrailRenderer.h"
#include "game/actors/CharacterBehaviour.h"
#include "game/actors/CollectableBehavior.h"
#include "game/actors/IInteractable.h"
#include "game/actors/MovingObstacleBehaviour.h"
#include "game/actors/StartPointBehaviour.h"
#include "game/actors/TrailBehaviour.h"
#include "game/ui/UIGame.h"
#include "game/ui/mainmenu/UIMainMenu.h"
#include "tests/support/GameWorld.h"
#include "tests/support/PrintFields.h"
#include "velora/pool/PoolManager.h"
#include "velora/skinstore/SkinStoreController.h"
#include "velora/skinstore/UISkinStore.h"
#include "velora/ui/UIController.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

glm::vec3 Sea(float x, float z) {
    return GameWorld::Sea(x, z);
}

const glm::vec3 START = Sea(0.0f, -7.0f);

std::vector<CollectableBehavior*> Coins(LevelController& level) {
    std::vector<CollectableBehavior*> coins;
    // The level keeps its interactables in one list, so the cast picks out the coins and skips the
    // rest, keeping their order.
    for (const auto& entry : level.Interactables())
        if (auto* coin = dynamic_cast<CollectableBehavior*>(entry.Get()))
            coins.push_back(coin);
    return coins;
}

// The sample levels' intended solutions, each carried half a unit past its last swimmer.
struct Solution {
    // Counted from 0, whereas the generated test names count from 1, so index 0 runs as Level1.
    int levelIndex;
    std::vector<glm::vec3> stroke;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case by its
// fields.
void PrintTo(const Solution& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "levelIndex", c.levelIndex, "stroke", c.stroke);
}

class SolvedLevels : public ::testing::TestWithParam<Solution> {};

TEST_P(SolvedLevels, AStrokeThroughEverySwimmerAndCoinWinsThreeStarsAnnouncedHalfASecondLater) {
    GameWorld world;
    world.Play(GetParam().levelIndex);
    world.Stroke(GetParam().stroke);
    ASSERT_TRUE(world.Boat().IsMovementActive());

    ASSERT_TRUE(world.SailUntilDecided(12.0f));
    EXPECT_EQ(world.Controller().CharactersSavedAmount(), world.Controller().CharactersAmount());
    EXPECT_EQ(LevelController::CoinsPickedAmount(), LevelController::TotalCoinsPerLevel());
    // The run is decided but nothing is announced yet; the level index also has to wait for the
    // announcement.
    EXPECT_FALSE(world.Won());

    // 0.45 s falls short of the half second and the next 0.1 s makes 0.55 s, so the announcement
    // is pinned between the two.
    world.Seconds(0.45f);
    EXPECT_FALSE(world.Won());
    EXPECT_EQ(GameController::CurrentLevelIndex(), GetParam().levelIndex);
    world.Seconds(0.1f);
    EXPECT_TRUE(world.Won());
    EXPECT_FALSE(world.Lost());
    EXPECT_EQ(world.Stars(), 3);
    EXPECT_TRUE(world.IsPlaying(GameWorld::Sounds().complete));
    EXPECT_EQ(GameController::CurrentLevelIndex(), GetParam().levelIndex + 1);
    // The game page closes 0.3 s after the outcome.
    world.Seconds(0.3f);
    EXPECT_FALSE(GameWorld::IsDisplayed<UIGame>());
}

INSTANTIATE_TEST_SUITE_P(SampleLevels, SolvedLevels,
                         ::testing::Values(Solution{0, {START, Sea(0, 3.5f)}},
                                           Solution{1, {START, Sea(-3, -1), Sea(3.4f, 3.3f)}},
                                           Solution{2, {START, Sea(2, -2), Sea(1, 4), Sea(-3.5f, 4)}},
                                           Solution{3, {START, Sea(-3, -2), Sea(-3, 2), Sea(0.4f, 4.3f)}},
                                           Solution{4, {START, Sea(2, -3), Sea(0, 1), Sea(-2.3f, 5.4f)}}),
                         [](const ::testing::TestParamInfo<Solution>& info) {
                             return "Level" + std::to_string(info.param.levelIndex + 1);
                         });

TEST(LevelOutcome, SavingEverySwimmerButMissingACoinGivesTwoStars) {
    GameWorld world;
    world.Play(0);
    // Round the first coin (0, -4.5) on the right, then back onto the line of swimmers.
    world.Stroke({START, Sea(1.8f, -4.5f), Sea(0, -2.5f), Sea(0, 3.5f)});
    // The boat passes one of the level's two coins by and picks up the other, so only the coins
    // keep the result from three stars.
    ASSERT_TRUE(world.SailUntilDecided(12.0f));
    EXPECT_EQ(world.Controller().CharactersSavedAmount(), 2);
    EXPECT_EQ(LevelController::CoinsPickedAmount(), 1);
    world.Seconds(0.6f);
    EXPECT_TRUE(world.Won());
    EXPECT_EQ(world.Stars(), 2);
}

// The expected stars fit one for winning, one more when every swimmer is saved and one more when
// every coin is picked. One drowned swimmer with all coins gives 1 + 0 + 1 = 2, and a level
// without coins counts as having all of them, so its three saved swimmers give 3.
TEST(LevelOutcome, StarsCountSavedSwimmersAndCoins) {
    struct Case {
        const char* name;
        std::vector<std::pair<glm::vec3, float>> swimmers;
        std::vector<glm::vec3> coins;
        int stars;
    };
    // The stroke runs along x = 0 from the start to z = 3; the swimmer at x = 4 is never reached.
    const Case cases[] = {
        {"two saved, one drowned, every coin",
         {{Sea(0, -4), 1}, {Sea(0, -1), 1}, {Sea(4, -1), 0.2f}},
         {Sea(0, -2.5f)},
         2},
        {"every swimmer, no coin in the level", {{Sea(0, -4), 1}, {Sea(0, -1), 1}, {Sea(0, 2), 1}}, {}, 3},
        {"one saved, one drowned, a coin missed", {{Sea(0, -4), 1}, {Sea(4, -1), 0.2f}}, {Sea(3, 0)}, 1},
    };
    for (const Case& c : cases) {
        // Each case gets a world of its own, so no coins or outcome carry over from the case
        // before.
        GameWorld world;
        world.PlayLevel(GameWorld::MakeLevel(c.swimmers, c.coins));
        world.Stroke({START, Sea(0, 3)});
        ASSERT_TRUE(world.SailUntilDecided(12.0f)) << c.name;
        world.Seconds(0.6f);
        EXPECT_TRUE(world.Won()) << c.name;
        EXPECT_EQ(world.Stars(), c.stars) << c.name;
    }
}

TEST(LevelOutcome, ALevelWithoutSwimmersIsLostAtThePathsEnd) {
    GameWorld world;
    // The single coin lies on the stroke, so picking it up does not turn a level without swimmers
    // into a win.
    world.PlayLevel(GameWorld::MakeLevel({}, {Sea(0, -4)}));
    world.Stroke({START, Sea(0, -1)});
    ASSERT_TRUE(world.SailUntilDecided(5.0f));
    world.Seconds(0.6f);
    EXPECT_TRUE(world.Lost());
    EXPECT_FALSE(world.Won());
    EXPECT_TRUE(world.IsPlaying(GameWorld::Sounds().failed));
}

TEST(LevelOutcome, TouchingAnObstacleWhileSwimmersWaitLosesEvenWithASwimmerSaved) {
    GameWorld world;
    world.Play(2);
    // The first swimmer (2, -2), then along z = 0 into the obstacle's lane.
    world.Stroke({START, Sea(2, -2), Sea(0, 0), Sea(-4.5f, 0)});
    ASSERT_TRUE(world.SailUntilDecided(10.0f));
    // The swimmer keeps its saved state after the crash, while the controller's count of saved
    // swimmers, checked below, is back at 0.
    EXPECT_TRUE(world.Controller().Characters()[0]->IsSaved());
    EXPECT_FALSE(world.Boat().IsMovementActive());
    EXPECT_FALSE(world.Boat().IsOnTheStartPoint());
    const MovingObstacleBehaviour& obstacle = *world.Controller().MovingObstacles()[0];
    EXPECT_FALSE(obstacle.IsMovementActive());
    EXPECT_EQ(world.Controller().CharactersSavedAmount(), 0);
    // The failed page once the boat has sunk.
    world.Seconds(world.Controller().sinkingOutcomeDelay + 0.05f);
    EXPECT_TRUE(world.Lost());
    EXPECT_FALSE(world.Won());
    EXPECT_TRUE(world.IsPlaying(GameWorld::Sounds().failed));
    // A loss leaves the player on the same level and, unlike a win, keeps the game page open.
    EXPECT_EQ(GameController::CurrentLevelIndex(), 2);
    EXPECT_TRUE(GameWorld::IsDisplayed<UIGame>());
}

TEST(LevelOutcome, ReachingThePathsEndWhileSwimmersWaitEndsWhenTheLastDrowns) {
    GameWorld world;
    world.Play(0);
    // Saves the swimmer at (0, -2); the one at (0, 3) waits its whole 8 s.
    world.Stroke({START, Sea(0, -1)});
    // By now the boat has stopped at the end of its path, but one swimmer is still waiting, so the
    // run must stay undecided.
    world.Seconds(3.0f);
    EXPECT_FALSE(world.Boat().IsMovementActive());
    EXPECT_TRUE(world.Controller().IsInputActive());
    EXPECT_EQ(world.Controller().ActiveCharactersAmount(), 1);

    // The total is 7.8 s, just short of the swimmer's 8 s, so the level must still be open; the
    // 0.4 s allowed next reaches past the end.
    world.Seconds(4.8f);
    EXPECT_TRUE(world.Controller().IsInputActive());
    ASSERT_TRUE(world.SailUntilDecided(0.4f));
    EXPECT_FALSE(world.Controller().Characters()[1]->IsSaved());
    world.Seconds(0.6f);
    // One saved swimmer is enough to win even though the other drowned, but it earns only the
    // first star.
    EXPECT_TRUE(world.Won());
    EXPECT_EQ(world.Stars(), 1);
}

TEST(Strokes, ATapOnTheMarkerWithoutMovingSailsNothing) {
    GameWorld world;
    world.Play(0);
    world.Tap(START);
    EXPECT_FALSE(world.Boat().IsMovementActive());
    EXPECT_TRUE(world.Boat().IsOnTheStartPoint());
    EXPECT_FALSE(world.Controller().IsResetSimulationAvailable());
    const TrailBehaviour& trail = *world.Controller().MainTrail();
    EXPECT_FALSE(trail.PathAvailable());
    // The touch may leave a point or two in the trail, but they must all lie on the marker, so no
    // line is seen and no path exists.
    ASSERT_LE(trail.TrailRenderer()->PositionCount(), 2u);
    for (const glm::vec3& p : trail.TrailRenderer()->Positions())
        EXPECT_LT(glm::distance(p, START), 1e-4f);
    // 9 s is longer than the 8 s a swimmer of this level can wait, so a countdown started by
    // mistake would have run out by now.
    world.Seconds(9.0f);
    for (const auto& swimmer : world.Controller().Characters())
        EXPECT_FALSE(swimmer->IsActive());
    EXPECT_TRUE(world.Controller().IsInputActive());
}

TEST(Strokes, AStrokeThatBeginsOffTheMarkerIsIgnored) {
    GameWorld world;
    world.Play(0);
    world.Stroke({Sea(3, -7), Sea(3, 3)});
    EXPECT_FALSE(world.Boat().IsMovementActive());
    EXPECT_TRUE(world.Boat().IsOnTheStartPoint());
    EXPECT_FALSE(world.Controller().IsResetSimulationAvailable());
    EXPECT_FALSE(world.Controller().MainTrail()->PathAvailable());

    // The next touch is judged again: one on the marker sails.
    world.Stroke({START, Sea(0, 3)});
    EXPECT_TRUE(world.Boat().IsMovementActive());
}

// The point on the water under a screen position.
glm::vec3 OnTheWater(GameWorld& world, glm::vec2 screen) {
    const Engine::Ray ray = world.Camera().ScreenPointToRay(screen);
    // The water is the plane y = 0, so the ray's length is found from origin.y + t * direction.y =
    // 0. From a height of 10 with direction.y = -0.5 this gives t = 20. The ray must not run level
    // with the water, or the division has no result.
    return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
}

// The marker's touch area covers the whole resting boat, so a touch on the boat at rest starts a stroke
// either way; once the boat has sailed off the start point, a touch on it does not.
TEST(Strokes, TheBoatStartsAStrokeOnlyWhileItRestsOnTheStartPoint) {
    GameWorld world;
    world.Play(0);
    const glm::vec3 bow(0.0f, 0.55f, -6.35f);
    const Engine::Ray ray = world.Camera().ScreenPointToRay(world.Screen(bow));
    Engine::RaycastHit hit;
    // This makes sure that the chosen point really shows the boat, so the stroke below does begin
    // on it.
    ASSERT_TRUE(world.runtime.Physics().Raycast(ray, hit, 1000.0f, world.Controller().boatLayer));

    world.Stroke({bow, Sea(0, -1)});
    ASSERT_TRUE(world.Boat().IsMovementActive());
    world.Seconds(3.0f);
    // The run is still open with the boat at rest, so a refused stroke cannot be put down to input
    // being off or the boat still moving.
    ASSERT_TRUE(world.Controller().IsInputActive());
    ASSERT_FALSE(world.Boat().IsMovementActive());
    ASSERT_FALSE(world.Boat().IsOnTheStartPoint());

    // Stopped at the path's end, well clear of the marker's touch area, the boat is no place to start
    // from.
    const glm::vec3 boat = world.Boat().GetTransform().Position() + glm::vec3(0.0f, 0.3f, 0.0f);
    const Engine::Ray onBoat = world.Camera().ScreenPointToRay(world.Screen(boat));
    // The touch must meet the boat and miss the marker's area; if it met both, the stroke would
    // rightly start and the test would prove nothing about the boat.
    ASSERT_TRUE(world.runtime.Physics().Raycast(onBoat, hit, 1000.0f, world.Controller().boatLayer));
    ASSERT_FALSE(world.runtime.Physics().Raycast(onBoat, hit, 1000.0f, world.Controller().startPointLayer));
    const size_t recorded = world.Controller().MainTrail()->TrailRenderer()->PositionCount();
    world.Stroke({boat, Sea(2, 2)});
    EXPECT_FALSE(world.Boat().IsMovementActive());
    EXPECT_FALSE(world.Boat().IsOnTheStartPoint());
    // The earlier run has to remain as it was: it can still be undone, the second swimmer is still
    // waiting, and the trail has gained no points.
    EXPECT_TRUE(world.Controller().IsResetSimulationAvailable());
    EXPECT_TRUE(world.Controller().Characters()[1]->IsActive());
    EXPECT_EQ(world.Controller().MainTrail()->TrailRenderer()->PositionCount(), recorded);
}

// A finger needs 48 dp, 130 px on the 1080-wide screen: a stroke begun anywhere within 65 px of the
// marker's middle starts, through the marker's own touch area.
TEST(Strokes, TheStartMarkersTouchAreaIsAFingerWide) {
    GameWorld world;
    world.Play(0);
    const glm::vec2 middle = world.Screen(START);
    for (int step = 0; step < 8; ++step) {
        // The step is an eighth of a turn in radians, so the eight points form a circle around the
        // middle; step 2, for example, lies 65 px straight along the screen's y axis.
        const float angle = 0.7853982f * static_cast<float>(step);
        const glm::vec2 screen = middle + 65.0f * glm::vec2(std::cos(angle), std::sin(angle));
        Engine::RaycastHit hit;
        // The raycast tests the touch area by itself. The same world serves all eight directions,
        // so from the second one on the boat may already be moving when the stroke begins.
        EXPECT_TRUE(world.runtime.Physics().Raycast(world.Camera().ScreenPointToRay(screen), hit, 1000.0f,
                                                    world.Controller().startPointLayer))
            << "at " << step * 45 << " degrees";
        world.Stroke({OnTheWater(world, screen), Sea(0, 3)});
        EXPECT_TRUE(world.Boat().IsMovementActive()) << "at " << step * 45 << " degrees";
    }
}

// A stroke begun just off the marker makes it swell once; one on it, or far from it, does not.
TEST(Strokes, AStrokeBegunJustOffTheMarkerNudgesIt) {
    struct Case {
        const char* name;
        glm::vec3 from;
        bool nudged;
        bool sails;
    };
    // The distances from the marker's middle are 1.8, 2.5, about 0.7 and about 9.8 units. The
    // first two are near misses that nudge, the third is on the marker and sails, and the last is
    // too far away for either.
    const Case cases[] = {
        {"beside the marker", Sea(1.8f, -7), true, false},
        {"ahead of the boat", Sea(0, -4.5f), true, false},
        {"on the marker", Sea(0.6f, -7.4f), false, true},
        {"far away", Sea(4, 2), false, false},
    };
    const int32_t nudge = Engine::Animator::StringToHash("Nudge");
    for (const Case& c : cases) {
        GameWorld world;
        world.Play(0);
        const Engine::Animator* animator = world.Controller().StartPoint()->GetComponent<Engine::Animator>();
        ASSERT_NE(animator, nullptr);
        // The nudge plays on layer 1, so the animator needs at least two layers before that
        // layer's state can be read.
        ASSERT_GE(animator->LayerCount(), 2);
        // The nudge must not be playing beforehand, otherwise the check after the stroke could not
        // tell what started it.
        ASSERT_FALSE(animator->GetCurrentStateInfo(1).IsName(nudge)) << c.name;
        world.Stroke({c.from, c.from + glm::vec3(0, 0, 3)});
        EXPECT_EQ(animator->GetCurrentStateInfo(1).IsName(nudge), c.nudged) << c.name;
        EXPECT_EQ(world.Boat().IsMovementActive(), c.sails) << c.name;
    }
}

TEST(Strokes, WhileTheStorePageIsDisplayedTouchesDoNothing) {
    GameWorld world;
    world.Play(0);
    auto* store = UIController::GetPage<SkinStore::UISkinStore>();
    store->SetIsPageDisplayed(true);
    // This is a copy, so it still holds the old points when the trail is compared after the
    // stroke.
    const std::vector<glm::vec3> before = world.Controller().MainTrail()->TrailRenderer()->Positions();
    world.Stroke({START, Sea(0, 3)});
    EXPECT_FALSE(world.Boat().IsMovementActive());
    EXPECT_FALSE(world.Controller().IsResetSimulationAvailable());
    EXPECT_EQ(world.Controller().MainTrail()->TrailRenderer()->Positions(), before);

    // The same stroke now sails, which shows that the open page alone had held it back.
    store->SetIsPageDisplayed(false);
    world.Stroke({START, Sea(0, 3)});
    EXPECT_TRUE(world.Boat().IsMovementActive());
}

TEST(MainMenu, TheTapThatLeavesTheMainMenuCanBeginAStrokeOnTheMarker) {
    GameWorld world;
    world.Load(0);
    ASSERT_TRUE(GameWorld::IsDisplayed<UIMainMenu>());
    // Input is still off behind the menu, so the one touch has to start play and then be judged as
    // the beginning of a stroke.
    ASSERT_FALSE(world.Controller().IsInputActive());

    world.Stroke({START, Sea(0, 3.5f)});
    EXPECT_TRUE(world.Boat().IsMovementActive());
    EXPECT_TRUE(GameWorld::IsDisplayed<UIGame>());
    // The first level's tutorial hand goes as the stroke begins.
    EXPECT_FALSE(UIController::GetPage<UIGame>()->tutorialHand->ActiveSelf());
    // The menu page needs a moment to close, so it is checked later than the game page, which is
    // displayed at once.
    world.Seconds(0.6f);
    EXPECT_FALSE(GameWorld::IsDisplayed<UIMainMenu>());
}

TEST(MainMenu, ATapAwayFromTheMarkerStartsPlayWithoutAStroke) {
    GameWorld world;
    world.Load(1);
    world.Tap(Sea(3, 3));
    EXPECT_TRUE(world.Controller().IsInputActive());
    EXPECT_FALSE(world.Boat().IsMovementActive());
    EXPECT_TRUE(GameWorld::IsDisplayed<UIGame>());
    // The tutorial hand is the first level's only.
    EXPECT_FALSE(UIController::GetPage<UIGame>()->tutorialHand->ActiveSelf());
    world.Stroke({START, Sea(0, 3.5f)});
    EXPECT_TRUE(world.Boat().IsMovementActive());
}

TEST(MainMenu, TouchesWhilePlayingDoNotRestartPlay) {
    GameWorld world;
    world.Play(0);
    world.Stroke({START, Sea(0, 3.5f)});
    world.Seconds(1.0f);
    // The tap is off the marker and comes in the middle of a run; it must neither undo the run nor
    // bring back the menu.
    world.Tap(Sea(4, 4));
    EXPECT_TRUE(world.Boat().IsMovementActive());
    EXPECT_TRUE(world.Controller().IsResetSimulationAvailable());
    EXPECT_FALSE(GameWorld::IsDisplayed<UIMainMenu>());
}

TEST(Resets, UndoRestoresSwimmersCoinsAndObstaclesAndClearsTheCoinCount) {
    GameWorld world;
    world.Play(2);
    world.Stroke({START, Sea(2, -2), Sea(1, 4), Sea(-3.5f, 4)});
    world.Seconds(2.5f);
    LevelController& level = world.Controller();
    // These conditions show that the run has changed a swimmer, the coins and the obstacle;
    // without them the checks after the undo could pass with nothing to restore.
    ASSERT_TRUE(level.Characters()[0]->IsSaved());
    ASSERT_GE(LevelController::CoinsPickedAmount(), 1);
    const MovingObstacleBehaviour& obstacle = *level.MovingObstacles()[0];
    ASSERT_FALSE(obstacle.IsOnTheStartPoint());

    level.Undo();
    // No frame has passed since the undo, so everything checked from here on has to be restored
    // within the call.
    EXPECT_EQ(LevelController::CoinsPickedAmount(), 0);
    EXPECT_FALSE(level.IsResetSimulationAvailable());
    for (const auto& swimmer : level.Characters()) {
        EXPECT_FALSE(swimmer->IsSaved());
        EXPECT_FALSE(swimmer->IsActive());
        EXPECT_TRUE(swimmer->graphicsHolderTransform->ActiveSelf());
    }
    for (CollectableBehavior* coin : Coins(level)) {
        EXPECT_TRUE(coin->Available());
        EXPECT_TRUE(coin->GetSceneObject().ActiveSelf());
    }
    EXPECT_TRUE(obstacle.IsOnTheStartPoint());
    EXPECT_FALSE(obstacle.IsMovementActive());
    // The obstacle must be back in place as well as flagged as resting, and the first point of its
    // route is where it starts.
    EXPECT_LT(glm::distance(obstacle.GetTransform().Position(), obstacle.PointsList()[0]), 1e-5f);
    EXPECT_TRUE(world.Boat().IsOnTheStartPoint());
    EXPECT_LT(glm::distance(world.Boat().GetTransform().Position(), START), 1e-5f);

    // Picked coins stay back after their hide would have come.
    world.Seconds(1.5f);
    for (CollectableBehavior* coin : Coins(level))
        EXPECT_TRUE(coin->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(level.IsInputActive());
}

TEST(Resets, UndoBeforeAnySimulationOnlyClearsTheCoinCount) {
    GameWorld world;
    world.Play(0);
    // The count is set by hand because nothing has sailed yet; the undo must clear it even though
    // there is no run to reset.
    LevelController::SetCoinsPickedAmount(4);
    world.Controller().Undo();
    EXPECT_EQ(LevelController::CoinsPickedAmount(), 0);
    EXPECT_TRUE(world.Boat().IsOnTheStartPoint());
    EXPECT_TRUE(world.Controller().IsInputActive());
}

TEST(Resets, ANewStrokeDuringSailingKeepsTheCountedCoins) {
    GameWorld world;
    world.Play(0);
    world.Stroke({START, Sea(0, 3.5f)});
    // After 1.2 s the boat has picked up one coin and is still sailing, so the new stroke
    // interrupts a run that is partly counted.
    world.Seconds(1.2f);
    ASSERT_EQ(LevelController::CoinsPickedAmount(), 1);
    ASSERT_TRUE(world.Boat().IsMovementActive());

    // The marker stays at the start while the boat sails on.
    world.Stroke({START, Sea(0, 3.5f)});
    EXPECT_EQ(LevelController::CoinsPickedAmount(), 1);
    EXPECT_TRUE(world.Boat().IsMovementActive());
    // Only the coin count survives the new stroke; the swimmers start over.
    for (const auto& swimmer : world.Controller().Characters())
        EXPECT_FALSE(swimmer->IsSaved());
    ASSERT_TRUE(world.SailUntilDecided(10.0f));
    // The one coin kept from the first run is added to the level's two, giving 3. The count can
    // therefore exceed the level's total, and the star for coins must still be given.
    EXPECT_EQ(LevelController::CoinsPickedAmount(), 3);
    world.Seconds(0.6f);
    EXPECT_EQ(world.Stars(), 3);
}

TEST(Loading, LoadingALevelWhileSailingReturnsEveryActorAndRestsTheBoat) {
    GameWorld world;
    world.Play(2);
    world.Stroke({START, Sea(2, -2), Sea(1, 4)});
    world.Seconds(1.0f);
    ASSERT_TRUE(world.Boat().IsMovementActive());

    // The new level is loaded straight over the running one, without an undo, so the loading
    // itself has to stop the boat and return the old actors.
    world.Load(0);
    LevelController& level = world.Controller();
    EXPECT_FALSE(level.IsInputActive());
    EXPECT_FALSE(world.Boat().IsMovementActive());
    EXPECT_TRUE(world.Boat().IsOnTheStartPoint());
    EXPECT_LT(glm::distance(world.Boat().GetTransform().Position(), START), 1e-5f);
    EXPECT_EQ(level.CharactersAmount(), 2);
    EXPECT_TRUE(level.MovingObstacles().empty());
    EXPECT_EQ(LevelController::TotalCoinsPerLevel(), 2);
    EXPECT_EQ(LevelController::CoinsPickedAmount(), 0);
    EXPECT_EQ(Coins(level).size(), 2u);

    // The pool is counted directly because swimmers left over from the earlier level would not
    // appear in the new level's own list; only this level's two may be active.
    int activeSwimmers = 0;
    for (const auto& entry : Velora::PoolManager::GetPoolByName("Character")->PooledObjects())
        activeSwimmers += entry->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(activeSwimmers, 2);
    int activeRoutes = 0;
    for (const auto& entry :
         Velora::PoolManager::GetPoolByName("MovingObstaclePathRenderer")->PooledObjects())
        activeRoutes += entry->ActiveSelf() ? 1 : 0;
    // Level index 0 has no moving obstacles, so a route still active here would be left over from
    // the level before.
    EXPECT_EQ(activeRoutes, 0);
}

TEST(Skins, SelectingAnotherSkinReplacesTheBoatWhereItStands) {
    GameWorld world;
    world.Play(0);
    BoatBehaviour* old = &world.Boat();
    // The graphics are kept in a reference of their own because the old boat is replaced; after
    // that its pointer is used only for comparing addresses.
    const Engine::Ref<Engine::SceneObject> oldGraphics = old->graphicsOriginTransform;
    const SkinStore::SkinData& product =
        *SkinStore::SkinStoreController::GetSelectedProductData(SkinStore::SkinTab::Boats);
    // The event is raised directly, without opening the store, and carries the product already
    // selected, so the exchange follows the event and not a change of skin.
    SkinStore::SkinStoreController::OnProductSelected.Raise(SkinStore::SkinTab::Boats, product);
    world.Frames(1);

    BoatBehaviour& boat = world.Boat();
    EXPECT_NE(&boat, old);
    EXPECT_FALSE(oldGraphics->ActiveSelf());
    EXPECT_TRUE(boat.IsOnTheStartPoint());
    EXPECT_LT(glm::distance(boat.GetTransform().Position(), START), 1e-5f);
    // The new boat has to be fully connected to the controller, so it must also sail when a stroke
    // is drawn.
    world.Stroke({START, Sea(0, 3.5f)});
    EXPECT_TRUE(boat.IsMovementActive());
}

} // namespace
} // namespace Velora::Tidewatch
