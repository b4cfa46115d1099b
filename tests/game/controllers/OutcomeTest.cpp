/*
 * Checks how a level ends and what it pays. The fixture puts swimmers out of the boat's way, so a
 * test itself says who is saved, when the path ends and when an obstacle is hit. The outcome is
 * decided first, which shuts the input off, and announced after a delay; the tests therefore read
 * the controller at once, but Won, Lost and Stars only after some time has passed. The Reward
 * tests leave sailing aside and follow the picked coins through the multiplier and the level's
 * limit into the balance.
 */
#include "engine/render/Animator.h"
#include "game/actors/CharacterBehaviour.h"
#include "game/actors/TrailBehaviour.h"
#include "tests/support/GameWorld.h"
#include "velora/currencies/CurrenciesController.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

// Play on a level of swimmers far from the boat's way, the boat sailing a long straight path.
class Outcome : public ::testing::Test {
protected:
    // The swimmers stand at x = 5, one unit apart in z, while the path runs along x = 0 from z =
    // -7 to 3, so sailing it saves nobody. The path is handed to the trail directly, in place of a
    // drawn stroke. A second call in the same test loads a fresh level.
    void Start(int swimmers) {
        std::vector<std::pair<glm::vec3, float>> list;
        for (int i = 0; i < swimmers; ++i)
            list.push_back({GameWorld::Sea(5.0f, static_cast<float>(i)), 1.0f});
        world.PlayLevel(GameWorld::MakeLevel(list, {}));
        TrailBehaviour& trail = *world.Controller().MainTrail();
        trail.SetPathPointsList(std::make_shared<const std::vector<glm::vec3>>(
            std::vector<glm::vec3>{{0, 0, -7}, {0, 0, -3}, {0, 0, 3}}));
        world.Controller().StartSimulation();
        ASSERT_TRUE(world.Boat().IsMovementActive());
    }
    // Looked up at each call, so after another Start the index means a swimmer of the new level.
    CharacterBehaviour& Swimmer(size_t i) { return *world.Controller().Characters()[i]; }
    // What the boat's path-end handling does.
    void PathEnds() {
        world.Boat().StopMovement();
        world.Controller().OnMovementCompleted();
    }

    GameWorld world;
};

// The parameter picks the order: true saves the swimmer before the path ends, false after it.
class CompletionRace : public Outcome, public ::testing::WithParamInterface<bool> {};

TEST_P(CompletionRace, SavingTheLastSwimmerAsThePathEndsCompletesTheLevelWhicheverComesFirst) {
    const bool saveFirst = GetParam();
    Start(1);
    if (saveFirst) {
        Swimmer(0).Save();
        // Neither event ends the level alone: the input stays on until the last swimmer is decided
        // and the path has ended.
        EXPECT_TRUE(world.Controller().IsInputActive());
        PathEnds();
    } else {
        PathEnds();
        EXPECT_TRUE(world.Controller().IsInputActive());
        Swimmer(0).Save();
    }
    EXPECT_FALSE(world.Controller().IsInputActive());
    // The win is announced a moment after it is decided; 0.6 seconds covers that delay.
    world.Seconds(0.6f);
    EXPECT_TRUE(world.Won());
    EXPECT_EQ(world.Stars(), 3);
}

INSTANTIATE_TEST_SUITE_P(SaveOrPathEndFirst, CompletionRace, ::testing::Bool());

TEST_F(Outcome, CompletingTwiceReportsOnce) {
    Start(2);
    Swimmer(0).Save();
    PathEnds();
    Swimmer(1).Save();
    // The level is already complete here, since the path has ended and the second swimmer was the
    // last one. A repeated report would move the index past 1.
    world.Controller().CompleteTheLevel();
    world.Controller().CompleteTheLevel();
    world.Seconds(1.5f);
    EXPECT_EQ(GameController::CurrentLevelIndex(), 1);
    EXPECT_EQ(world.Stars(), 3);
}

TEST_F(Outcome, ALevelLoadedBeforeTheOutcomeIsAnnouncedCancelsIt) {
    for (const bool won : {true, false}) {
        Start(1);
        if (won)
            Swimmer(0).Save();
        // Ended by hand, the level is won with its one swimmer saved and lost with the swimmer
        // still waiting.
        world.Controller().CompleteTheLevel();
        // Late enough for the outcome to be decided and early enough that it is not yet announced;
        // an announced win would have moved the index to 1.
        world.Seconds(0.25f);
        world.Load(GameController::CurrentLevelIndex());
        world.Seconds(1.0f);
        EXPECT_FALSE(world.Won() || world.Lost()) << (won ? "won" : "lost");
        EXPECT_EQ(GameController::CurrentLevelIndex(), 0) << (won ? "won" : "lost");
    }
}

// Tools read the outcome at the moment the level ends instead of waiting for its announcement.
TEST_F(Outcome, TheDecidedStarsAreThereWhenTheLevelEndsAndGoWithTheNextLoad) {
    Start(2);
    EXPECT_EQ(world.Controller().DecidedStarsAmount(), 0);
    Swimmer(0).Save();
    Swimmer(1).Save();
    // Everyone is saved, but the boat still sails, so the stars are not decided until the path
    // ends.
    EXPECT_EQ(world.Controller().DecidedStarsAmount(), 0);
    PathEnds();
    EXPECT_EQ(world.Controller().DecidedStarsAmount(), 3);
    EXPECT_FALSE(world.Won());

    Start(2);
    EXPECT_EQ(world.Controller().DecidedStarsAmount(), 0);
    Swimmer(0).Save();
    // One swimmer still waits, so the obstacle loses the level, and a loss leaves the decided
    // stars at 0.
    world.Boat().OnCollisionWithObstacle();
    EXPECT_FALSE(world.Controller().IsInputActive());
    EXPECT_EQ(world.Controller().DecidedStarsAmount(), 0);
}

TEST_F(Outcome, AnObstacleAfterEverySwimmerWasDecidedLeavesTheLevelWon) {
    Start(1);
    Swimmer(0).Save();
    ASSERT_TRUE(world.Controller().IsInputActive());
    // With nobody left to decide, the obstacle merely ends the path: the boat sinks, yet one saved
    // of one still earns three stars.
    world.Boat().OnCollisionWithObstacle();
    EXPECT_FALSE(world.Controller().IsInputActive());
    world.Seconds(0.6f);
    EXPECT_TRUE(world.Won());
    EXPECT_FALSE(world.Lost());
    EXPECT_EQ(world.Stars(), 3);
    EXPECT_TRUE(world.Boat().graphicsAnimator->GetCurrentStateInfo().IsName(
        Engine::Animator::StringToHash("Sinking")));
}

TEST_F(Outcome, AnObstacleWhileSwimmersWaitLosesDespiteTheSaved) {
    Start(2);
    Swimmer(0).Save();
    world.Boat().OnCollisionWithObstacle();
    // The loss puts the count of saved swimmers back to 0, though one was saved before it.
    EXPECT_EQ(world.Controller().CharactersSavedAmount(), 0);
    // The failed page waits for the boat to sink.
    const float delay = world.Controller().sinkingOutcomeDelay;
    // The checks fall 0.05 seconds before and 0.05 seconds after the delay, so a page that comes
    // too early or too late fails.
    world.Seconds(delay - 0.05f);
    EXPECT_FALSE(world.Lost());
    world.Seconds(0.1f);
    EXPECT_TRUE(world.Lost());
    EXPECT_TRUE(world.IsPlaying(GameWorld::Sounds().failed));
}

TEST_F(Outcome, DrowningsAfterTheLevelEndedChangeNothing) {
    Start(2);
    Swimmer(0).Save();
    world.Boat().OnCollisionWithObstacle();
    ASSERT_FALSE(world.Controller().IsInputActive());
    // Taken after the loss, when the count has stopped. The other swimmer goes inactive during the
    // nine seconds, and neither the count nor the drowning sound may follow.
    const int waiting = world.Controller().ActiveCharactersAmount();
    world.Seconds(9.0f);
    EXPECT_FALSE(Swimmer(1).IsActive());
    EXPECT_EQ(world.Controller().ActiveCharactersAmount(), waiting);
    EXPECT_FALSE(world.IsPlaying(GameWorld::Sounds().drown));
}

TEST_F(Outcome, ASavedSwimmerIsCountedWithASoundAndALightPulse) {
    Start(2);
    Swimmer(1).Save();
    EXPECT_EQ(world.Controller().CharactersSavedAmount(), 1);
    EXPECT_EQ(world.Controller().ActiveCharactersAmount(), 1);
    EXPECT_TRUE(world.IsPlaying(GameWorld::Sounds().saved));
    // The whole list is compared, so a second pulse would fail as well as a wrong length.
    EXPECT_EQ(world.platform.Vibrations(), std::vector<int64_t>{15});
}

TEST(Reward, MultiplyingTruncatesTheProductTowardZero) {
    struct Case {
        int picked;
        float multiplier;
        int expected;
    };
    // 3 x 2.5 is 7.5 and gives 7, where rounding to the nearest would give 8; 5 x 0.5 is 2.5 and
    // gives 2.
    const Case cases[] = {{7, 3.0f, 21}, {3, 2.5f, 7}, {0, 3.0f, 0}, {5, 0.5f, 2}, {1, 1.0f, 1}};
    GameWorld world;
    for (const Case& c : cases) {
        LevelController::SetCoinsPickedAmount(c.picked);
        LevelController::MultiplyReward(c.multiplier);
        EXPECT_EQ(LevelController::CoinsPickedAmount(), c.expected) << c.picked << " x " << c.multiplier;
    }
}

TEST(Reward, ApplyingPaysThePickedCoinsIntoTheBalance) {
    GameWorld world;
    world.Play(0);
    const int32_t before = CurrenciesController::Get(CurrencyType::Coins);
    // The payout is limited by the level's total, so the total has to be 7 too for the full 7 x 3
    // = 21 to be paid.
    LevelController::SetTotalCoinsPerLevel(7);
    LevelController::SetCoinsPickedAmount(7);
    LevelController::MultiplyReward(3.0f);
    LevelController::ApplyReward();
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), before + 21);
}

TEST(Reward, OnlyCoinsCountAsPickedCurrency) {
    GameWorld world;
    world.Play(0);
    LevelController::OnCurrencyPicked(CurrencyType::Coins, 1);
    LevelController::OnCurrencyPicked(CurrencyType::Coins, 2);
    // A currency value other than Coins: its 5 must not join the 1 + 2.
    LevelController::OnCurrencyPicked(static_cast<CurrencyType>(7), 5);
    EXPECT_EQ(LevelController::CoinsPickedAmount(), 3);
}

// Redrawing brings a level's coins back to be picked again; the level still pays at most its coins.
TEST(Reward, APaidRewardIsAtMostTheLevelsCoinsTimesTheMultiplier) {
    struct Case {
        int32_t picked;
        float multiplier;
        int32_t paid;
    };
    // With 2 coins in the level, 5 picked count as 2: tripled they pay 6, not 15. One picked is
    // under the limit and pays 3.
    for (const Case c : {Case{5, 1.0f, 2}, Case{1, 1.0f, 1}, Case{5, 3.0f, 6}, Case{1, 3.0f, 3}}) {
        GameWorld world;
        world.Play(0);
        LevelController::SetTotalCoinsPerLevel(2);
        const int32_t before = CurrenciesController::Get(CurrencyType::Coins);
        for (int32_t i = 0; i < c.picked; ++i)
            LevelController::OnCurrencyPicked(CurrencyType::Coins, 1);
        LevelController::MultiplyReward(c.multiplier);
        LevelController::ApplyReward();
        EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), before + c.paid)
            << c.picked << " picked, x" << c.multiplier;
    }
}

TEST(Reward, MultipliedCoinsAndTheBalanceSaturate) {
    GameWorld world;
    world.Play(0);
    // The largest total, so that the limit of the level does not hold the payout back and only
    // saturation is tested.
    LevelController::SetTotalCoinsPerLevel(std::numeric_limits<int32_t>::max());
    // Half of the maximum is 1073741823; tripled it would be 3221225469, which does not fit, so
    // the result stops at 2147483647.
    LevelController::SetCoinsPickedAmount(std::numeric_limits<int32_t>::max() / 2);
    LevelController::MultiplyReward(3.0f);
    EXPECT_EQ(LevelController::CoinsPickedAmount(), std::numeric_limits<int32_t>::max());
    // A balance above 0 makes the sum pass the maximum by 10 when the full reward is added.
    CurrenciesController::Set(CurrencyType::Coins, 10);
    LevelController::ApplyReward();
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), std::numeric_limits<int32_t>::max());
}

} // namespace
} // namespace Velora::Tidewatch
