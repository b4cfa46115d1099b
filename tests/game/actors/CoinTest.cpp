/*
 * Checks when coins come into view after a level load and what a contact does to them before they
 * appear, once they are there and after a reset. A load shows the first coin at once and each
 * later one 0.05 s after the one before, so the tests run frame by frame and compare the time with
 * the coin's index. Where a test loads a second level, it matters what the first one left pending,
 * either appearances or the delayed hiding of picked coins. Picked and total amounts are read from
 * the level controller's class, not from a coin.
 */
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/actors/CollectableBehavior.h"
#include "game/actors/GameEffects.h"
#include "game/actors/IInteractable.h"
#include "tests/support/GameWorld.h"
#include "tests/support/PlayingEffects.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

// The level's list mixes kinds of interactables, and the cast drops whatever is not a coin. The
// order is kept, because the tests take a coin's index as its turn to appear.
std::vector<CollectableBehavior*> Coins(LevelController& level) {
    std::vector<CollectableBehavior*> coins;
    for (const auto& entry : level.Interactables())
        if (auto* coin = dynamic_cast<CollectableBehavior*>(entry.Get()))
            coins.push_back(coin);
    return coins;
}

std::vector<glm::vec3> CoinRow(int count) {
    std::vector<glm::vec3> coins;
    // Twenty coins to a row, half a unit apart: coin 19 is at -5 + 9.5 = 4.5, and coin 20 starts
    // the next row at -5 with the second coordinate at 2.5.
    for (int i = 0; i < count; ++i)
        coins.push_back(GameWorld::Sea(-5.0f + 0.5f * static_cast<float>(i % 20),
                                       2.0f + 0.5f * static_cast<float>(i / 20)));
    return coins;
}

bool Visible(const CollectableBehavior& coin) {
    return coin.meshRenderer->Enabled();
}

// The idle phase a coin started from, given the frames its animator has advanced since.
float IdlePhase(const CollectableBehavior& coin, int framesSince) {
    const Engine::AnimatorStateInfo state = coin.animator->GetCurrentStateInfo();
    EXPECT_TRUE(state.IsName(CollectableBehavior::IDLE_HASH));
    // normalizedTime counts cycles of the clip, so the time of the frames is divided by the clip's
    // length before it is taken off.
    const float phase =
        state.normalizedTime - static_cast<float>(framesSince) * GameWorld::FRAME / state.length;
    // Keeps the fraction of a cycle, so -0.7 becomes 0.3. The small offset stops a rounding error
    // from wrapping: -0.00005 stays as it is and does not become 0.99995.
    return phase - std::floor(phase + 1e-4f);
}

TEST(CoinAppearance, CoinsComeIntoViewFiftyMillisecondsApartAndShareOneIdlePhase) {
    struct Case {
        int coins;
        float laterPhase;
    };
    // The phase differs between the two coin counts, but within a case it is the same for all
    // coins after the first.
    const Case cases[] = {{5, 0.05f}, {130, 0.3f}};
    for (const Case& c : cases) {
        GameWorld world;
        // The first level's coins have all appeared: no appearance of theirs is still pending.
        world.Seconds(0.2f);
        world.Controller().LoadLevel(GameWorld::MakeLevel({}, CoinRow(c.coins)));
        const std::vector<CollectableBehavior*> coins = Coins(world.Controller());
        ASSERT_EQ(coins.size(), static_cast<size_t>(c.coins));
        EXPECT_EQ(CollectableBehavior::Counter(), c.coins);
        // The first coin appears during the load, from the start of its idle cycle.
        EXPECT_TRUE(Visible(*coins[0]));
        EXPECT_TRUE(coins[0]->Available());
        EXPECT_NEAR(IdlePhase(*coins[0], 0), 0.0f, 1e-4f);
        for (size_t i = 1; i < coins.size(); ++i)
            EXPECT_FALSE(Visible(*coins[i]));

        // 0 stands for not seen yet, since frames count from 1. A coin that never appears keeps it
        // and fails the lower bound below.
        std::vector<int> appearedAt(coins.size(), 0);
        // Runs a little past the last appearance: five coins give about 15 + 3 = 18 frames, and
        // the last is due at 0.2 s, frame 12.
        for (int frame = 1; frame <= static_cast<int>(0.05f * static_cast<float>(c.coins) * 60.0f) + 3;
             ++frame) {
            world.Frames(1);
            for (size_t i = 1; i < coins.size(); ++i) {
                if (appearedAt[i] != 0 || !Visible(*coins[i]))
                    continue;
                appearedAt[i] = frame;
                EXPECT_TRUE(coins[i]->Available());
                // A coin first seen after a frame has been animated for that frame, hence the 1;
                // the coin shown during the load had no frame yet, hence the 0 above.
                EXPECT_NEAR(IdlePhase(*coins[i], 1), c.laterPhase, 1e-3f) << c.coins << " coins, coin " << i;
            }
        }
        for (size_t i = 1; i < coins.size(); ++i) {
            const float appeared = static_cast<float>(appearedAt[i]) * GameWorld::FRAME;
            // Coin 1 is due at 0.05 s, which is frame 3. Rounding may push it to frame 4, at
            // 0.0667 s, and the upper bound just admits that.
            EXPECT_GE(appeared, 0.05f * static_cast<float>(i) - 1e-4f) << c.coins << " coins, coin " << i;
            EXPECT_LT(appeared, 0.05f * static_cast<float>(i) + GameWorld::FRAME + 1e-4f)
                << c.coins << " coins, coin " << i;
        }
    }
}

TEST(CoinAppearance, AReloadSoonAfterALoadKeepsNoneOfItsAppearances) {
    // Frames between the first load and the reload: one, and a few more with some coins already seen.
    for (const int gap : {1, 4}) {
        GameWorld world;
        world.Seconds(0.2f);
        world.Controller().LoadLevel(GameWorld::MakeLevel({}, CoinRow(6)));
        world.Frames(gap);
        world.Controller().LoadLevel(GameWorld::MakeLevel({}, CoinRow(6)));
        const std::vector<CollectableBehavior*> coins = Coins(world.Controller());
        ASSERT_EQ(coins.size(), 6u);
        // Coins already seen after the first load have to be hidden again too.
        for (size_t i = 1; i < coins.size(); ++i)
            EXPECT_FALSE(Visible(*coins[i])) << "gap " << gap << ", coin " << i;
        std::vector<float> appearedAt(coins.size(), -1.0f);
        for (int frame = 1; frame <= 30; ++frame) {
            world.Frames(1);
            for (size_t i = 1; i < coins.size(); ++i)
                if (appearedAt[i] < 0.0f && Visible(*coins[i]))
                    appearedAt[i] = static_cast<float>(frame) * GameWorld::FRAME;
        }
        for (size_t i = 1; i < coins.size(); ++i) {
            // An appearance left over from the first load would come too early: with a gap of one
            // frame coin 1 would show after two frames, 0.033 s, instead of 0.05 s.
            EXPECT_GE(appearedAt[i], 0.05f * static_cast<float>(i) - 1e-4f)
                << "gap " << gap << ", coin " << i;
            EXPECT_LT(appearedAt[i], 0.05f * static_cast<float>(i) + GameWorld::FRAME + 1e-4f)
                << "gap " << gap << ", coin " << i;
        }
    }
}

TEST(CoinAppearance, ACoinTouchedBeforeItAppearsIgnoresTheContact) {
    GameWorld world;
    world.Seconds(0.2f);
    world.Controller().LoadLevel(GameWorld::MakeLevel({}, CoinRow(3)));
    // The third coin is due at 0.1 s and no frame has run since the load, so it is still hidden
    // when touched.
    CollectableBehavior& late = *Coins(world.Controller())[2];
    late.Interact();
    EXPECT_EQ(LevelController::CoinsPickedAmount(), 0);
    world.Seconds(0.2f);
    // The ignored contact must not use the coin up: it still appears and can be picked.
    EXPECT_TRUE(late.Available());
}

TEST(CoinAppearance, LoadingALevelRestartsTheStagger) {
    GameWorld world;
    world.Controller().LoadLevel(GameWorld::MakeLevel({}, CoinRow(4)));
    world.Seconds(0.5f);
    world.Controller().LoadLevel(GameWorld::MakeLevel({}, CoinRow(2)));
    const std::vector<CollectableBehavior*> coins = Coins(world.Controller());
    // If the count went on from the four coins before, this one would wait 4 * 0.05 = 0.2 s and be
    // hidden here.
    EXPECT_TRUE(Visible(*coins[0]));
    EXPECT_FALSE(Visible(*coins[1]));
    EXPECT_EQ(LevelController::TotalCoinsPerLevel(), 2);
}

TEST(CoinAppearance, ACoinReusedFromTheLastLevelWaitsForItsAppearanceAndKeepsNoOldHide) {
    GameWorld world;
    world.PlayLevel(GameWorld::MakeLevel({}, CoinRow(30)));
    // The last of 30 coins is due at 29 * 0.05 = 1.45 s, and a coin that has not appeared would
    // ignore the contact below.
    world.Seconds(2.0f);
    for (CollectableBehavior* coin : Coins(world.Controller()))
        coin->Interact();
    // Short enough that the hides of the picked coins, due a little over a second after the
    // contact, are still pending when the level is loaded.
    world.Seconds(0.2f);
    world.Controller().LoadLevel(GameWorld::MakeLevel({}, CoinRow(30)));
    const std::vector<CollectableBehavior*> coins = Coins(world.Controller());
    EXPECT_FALSE(coins.back()->Available()) << "touched before it appears, it ignores the contact";
    // Outlasts both the last new appearance at 1.45 s and the moment the old hides would have
    // struck.
    world.Seconds(3.0f);
    for (size_t i = 0; i < coins.size(); ++i) {
        EXPECT_TRUE(coins[i]->GetSceneObject().ActiveSelf()) << "coin " << i;
        EXPECT_TRUE(coins[i]->Available()) << "coin " << i;
    }
}

TEST(CoinPickUp, CountsOnceAndHidesAfterItsAnimation) {
    GameWorld world;
    world.PlayLevel(GameWorld::MakeLevel({}, CoinRow(1)));
    CollectableBehavior& coin = *Coins(world.Controller())[0];
    coin.Interact();
    world.Frames(1);
    coin.Interact();
    EXPECT_EQ(LevelController::CoinsPickedAmount(), 1);
    EXPECT_FALSE(coin.Available());
    EXPECT_TRUE(world.IsPlaying(GameWorld::Sounds().coin));
    EXPECT_EQ(TestSupport::PlayingEffects(GameEffects::COIN_PICKED, coin.GetTransform().Position()), 1)
        << "one sparkle, where the coin was";

    // With the frame already run, the two waits place the hide between about 1.02 and 1.17 s after
    // the contact.
    world.Seconds(1.0f);
    EXPECT_TRUE(coin.GetSceneObject().ActiveSelf());
    world.Seconds(0.15f);
    EXPECT_FALSE(coin.GetSceneObject().ActiveSelf());
    EXPECT_EQ(LevelController::CoinsPickedAmount(), 1);
}

TEST(CoinPickUp, AResetBringsAPickedCoinBackAndCancelsItsHide) {
    GameWorld world;
    world.PlayLevel(GameWorld::MakeLevel({}, CoinRow(1)));
    CollectableBehavior& coin = *Coins(world.Controller())[0];
    coin.Interact();
    world.Seconds(0.5f);
    coin.Reinit();
    EXPECT_TRUE(coin.Available());
    EXPECT_TRUE(coin.GetSceneObject().ActiveSelf());
    world.Frames(1);
    EXPECT_TRUE(coin.animator->GetCurrentStateInfo().IsName(CollectableBehavior::IDLE_HASH));
    // Takes the time since the pick to about 1.5 s, past the point where the cancelled hide was
    // due.
    world.Seconds(1.0f);
    EXPECT_TRUE(coin.GetSceneObject().ActiveSelf());
    coin.Interact();
    // Reinit restores the coin alone and leaves the level's picked amount as it was, so the second
    // pick makes it 2.
    EXPECT_EQ(LevelController::CoinsPickedAmount(), 2);
}

} // namespace
} // namespace Velora::Tidewatch
