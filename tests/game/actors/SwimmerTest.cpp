/*
 * Takes a swimmer through its waiting countdown in a GameWorld and checks what the timer shows,
 * when the swimmer drowns, and what saving, resetting and previewing do to it. The level's
 * duration times the swimmer's share is the length of the countdown, and the fill image shows what
 * is left as a share of the duration. Loading the level only sets the timer; RunSimulation starts
 * it, called directly or, in the test with a boat, reached by drawing a stroke. The cross image
 * serves as the sign of a drowning.
 */
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/actors/CharacterBehaviour.h"
#include "game/actors/GameEffects.h"
#include "game/actors/WaitingTimerBehaviour.h"
#include "game/levels/CharacterSavableItem.h"
#include "tests/support/GameWorld.h"
#include "tests/support/PlayingEffects.h"

#include <gtest/gtest.h>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

// One swimmer far from the boat's way, on a level of the given waiting duration; play has started.
CharacterBehaviour& LoneSwimmer(GameWorld& world, float duration, float share) {
    world.PlayLevel(GameWorld::MakeLevel({{GameWorld::Sea(4, 0), share}}, {}, {}, duration));
    return *world.Controller().Characters()[0];
}

float Fill(CharacterBehaviour& swimmer) {
    return swimmer.waitingTimerRef->fillImage->FillAmount();
}

bool CrossShown(CharacterBehaviour& swimmer) {
    return swimmer.waitingTimerRef->crossImageObject->ActiveSelf();
}

TEST(Countdown, StartsAtTheShareAndRunsOutAfterShareTimesTheDuration) {
    struct Case {
        float duration;
        float share;
        float probeSeconds;
        float fillAtProbe;
    };
    // The bar is measured against the level's duration, not the swimmer's own time. With 5 s and a
    // share of 0.6 it starts at 0.6 and loses 1.5 / 5 = 0.3 in 1.5 s, leaving 0.3, and it runs out
    // after 3 s.
    const Case cases[] = {{5.0f, 0.6f, 1.5f, 0.3f}, {8.0f, 1.0f, 4.0f, 0.5f}, {8.0f, 0.25f, 1.0f, 0.125f}};
    for (const Case& c : cases) {
        GameWorld world;
        CharacterBehaviour& swimmer = LoneSwimmer(world, c.duration, c.share);
        EXPECT_FLOAT_EQ(Fill(swimmer), c.share);
        EXPECT_FLOAT_EQ(swimmer.waitingTimerRef->TimeLeft(), c.duration * c.share);

        swimmer.RunSimulation();
        EXPECT_TRUE(swimmer.IsActive());
        world.Seconds(c.probeSeconds);
        EXPECT_NEAR(Fill(swimmer), c.fillAtProbe, 0.01f) << c.duration << " s x " << c.share;

        const float end = c.duration * c.share;
        // The frames already run by the probe are counted in. The cast cuts off any fraction, and
        // the tolerance of 2.5 frames below leaves room for that.
        int frames = static_cast<int>(c.probeSeconds / GameWorld::FRAME);
        float lastShown = Fill(swimmer);
        while (!CrossShown(swimmer) && frames < 2000) {
            // Read before the frame runs, so when the cross appears this still holds the fill from
            // the frame before it.
            lastShown = Fill(swimmer);
            world.Frames(1);
            frames++;
        }
        EXPECT_NEAR(static_cast<float>(frames) * GameWorld::FRAME, end, 2.5f * GameWorld::FRAME)
            << c.duration << " s x " << c.share;
        EXPECT_FALSE(swimmer.IsActive());
        EXPECT_FALSE(swimmer.IsSaved());
        EXPECT_FALSE(swimmer.waitingTimerRef->fillBarObject->ActiveSelf());
        EXPECT_FALSE(swimmer.bayRingObject->ActiveSelf());
        // The last fill shown stays: the frame that ends the countdown shows nothing new.
        EXPECT_GT(lastShown, 0.0f);
        EXPECT_FLOAT_EQ(Fill(swimmer), lastShown);
    }
}

TEST(Countdown, AShareOfZeroEndsAtOnceInsideRunSimulation) {
    GameWorld world;
    CharacterBehaviour& swimmer = LoneSwimmer(world, 5.0f, 0.0f);
    // No frame runs between this call and the checks, so the countdown has to end inside the call
    // and not at the next update.
    swimmer.RunSimulation();
    EXPECT_TRUE(CrossShown(swimmer));
    EXPECT_FALSE(swimmer.waitingTimerRef->IsCountingDown());
}

TEST(Countdown, ACountdownOfZeroDrownsTheSwimmerForGoodAndTheLevelIsLost) {
    struct Case {
        float duration;
        float share;
    };
    // The second product underflows to 0 though each factor is above 0.
    const Case cases[] = {{5.0f, 0.0f}, {1e-23f, 1e-23f}};
    // In the second case the product is 1e-46, while the smallest positive float is about 1.4e-45,
    // so it rounds to 0. Testing the factors for zero would miss it; the product has to be tested.
    for (const Case& c : cases) {
        GameWorld world;
        world.PlayLevel(GameWorld::MakeLevel({{GameWorld::Sea(0, -4), c.share}}, {}, {}, c.duration));
        CharacterBehaviour& swimmer = *world.Controller().Characters()[0];
        // Straight through the swimmer: the boat meets it after its countdown has ended.
        world.Stroke({GameWorld::Sea(0, -7), GameWorld::Sea(0, -1)});
        EXPECT_TRUE(CrossShown(swimmer)) << c.duration << " s x " << c.share;
        EXPECT_FALSE(swimmer.IsActive()) << c.duration << " s x " << c.share;
        ASSERT_TRUE(world.SailUntilDecided(5.0f));
        EXPECT_FALSE(swimmer.IsSaved()) << c.duration << " s x " << c.share;
        EXPECT_EQ(world.Controller().CharactersSavedAmount(), 0);
        // The outcome is read only after another 0.6 s, as the lost state need not be reached in
        // the frame that decides the run.
        world.Seconds(0.6f);
        EXPECT_TRUE(world.Lost()) << c.duration << " s x " << c.share;
        EXPECT_FALSE(world.Won()) << c.duration << " s x " << c.share;
    }
}

TEST(Swimmer, CannotBeSavedBeforeTheRunOrAfterDrowning) {
    GameWorld world;
    CharacterBehaviour& swimmer = LoneSwimmer(world, 5.0f, 0.2f);
    // Saving before RunSimulation must do nothing: no flag is set and the level counts nobody.
    swimmer.Save();
    EXPECT_FALSE(swimmer.IsSaved());
    EXPECT_EQ(world.Controller().CharactersSavedAmount(), 0);

    swimmer.RunSimulation();
    // The countdown lasts 5 x 0.2 = 1 s, so 1.2 s is just past its end.
    world.Seconds(1.2f);
    ASSERT_TRUE(CrossShown(swimmer));
    swimmer.Save();
    EXPECT_FALSE(swimmer.IsSaved());
    // A refused save must not hide the swimmer either, because hiding it is part of a successful
    // save.
    EXPECT_TRUE(swimmer.graphicsHolderTransform->ActiveSelf());
    EXPECT_EQ(world.Controller().CharactersSavedAmount(), 0);
}

TEST(Swimmer, SavingHidesItAtOnceAndReportsOnce) {
    GameWorld world;
    CharacterBehaviour& swimmer = LoneSwimmer(world, 5.0f, 1.0f);
    swimmer.RunSimulation();
    world.Frames(3);
    swimmer.Save();
    EXPECT_TRUE(swimmer.IsSaved());
    EXPECT_FALSE(swimmer.IsActive());
    EXPECT_FALSE(swimmer.graphicsHolderTransform->ActiveSelf());
    EXPECT_FALSE(swimmer.waitingTimerRef->canvasRef->Enabled());
    EXPECT_FALSE(swimmer.waitingTimerRef->IsCountingDown());
    EXPECT_EQ(TestSupport::PlayingEffects(GameEffects::SWIMMER_SAVED, swimmer.GetTransform().Position()), 1)
        << "one splash and heart, where the swimmer was";
    EXPECT_EQ(world.Controller().CharactersSavedAmount(), 1);
    EXPECT_TRUE(world.IsPlaying(GameWorld::Sounds().saved));

    // A second call has to be ignored, otherwise one swimmer would be counted twice.
    swimmer.Save();
    EXPECT_EQ(world.Controller().CharactersSavedAmount(), 1);
    // A saved swimmer's countdown never reports a drowning.
    world.Seconds(6.0f);
    // Six seconds outlast the whole countdown of 5 s, so a timer still running after the save
    // would have shown the cross by now.
    EXPECT_FALSE(CrossShown(swimmer));
}

TEST(Swimmer, AResetAfterDrowningRestoresThePlacedState) {
    GameWorld world;
    CharacterBehaviour& swimmer = LoneSwimmer(world, 5.0f, 0.2f);
    // A colour chosen for this test, so the check after the reset shows that it is taken from this
    // field.
    swimmer.unselectedZoneColor = Engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    swimmer.RunSimulation();
    EXPECT_FALSE(swimmer.zoneIdicatorObject->ActiveSelf());
    world.Seconds(1.5f);
    ASSERT_TRUE(CrossShown(swimmer));
    auto* animator = swimmer.GetComponent<Engine::Animator>();
    // Makes sure that the animation really has left Idle; without this the check for Idle after
    // the reset would prove little.
    ASSERT_TRUE(animator->GetCurrentStateInfo().IsName(Engine::Animator::StringToHash("Drown")));

    swimmer.ResetCharacter();
    EXPECT_FALSE(swimmer.IsActive());
    EXPECT_FALSE(swimmer.IsSaved());
    EXPECT_TRUE(swimmer.graphicsHolderTransform->ActiveSelf());
    EXPECT_TRUE(swimmer.bayRingObject->ActiveSelf());
    EXPECT_TRUE(swimmer.zoneIdicatorObject->ActiveSelf());
    EXPECT_EQ(swimmer.zoneIndicatorSprRenderer->GetColor(), swimmer.unselectedZoneColor);
    EXPECT_FLOAT_EQ(Fill(swimmer), 0.2f);
    EXPECT_FALSE(CrossShown(swimmer));
    EXPECT_TRUE(swimmer.waitingTimerRef->fillBarObject->ActiveSelf());
    EXPECT_TRUE(swimmer.waitingTimerRef->canvasRef->Enabled());
    EXPECT_FALSE(swimmer.waitingTimerRef->IsCountingDown());
    // The checks above hold directly after the reset, but the animator is given two frames to get
    // back to Idle. The fill is then read again to show that those frames did not run the
    // countdown.
    world.Frames(2);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName(Engine::Animator::StringToHash("Idle")));
    EXPECT_FLOAT_EQ(Fill(swimmer), 0.2f);
}

TEST(Swimmer, TheLevelEditingPreviewOnlySetsTheFill) {
    GameWorld world;
    CharacterBehaviour& swimmer = LoneSwimmer(world, 5.0f, 1.0f);
    auto& editorItem = swimmer.GetSceneObject().AddComponent<CharacterSavableItem>(0.35f);
    world.Frames(2);
    EXPECT_FLOAT_EQ(Fill(swimmer), 0.35f);
    EXPECT_FALSE(swimmer.waitingTimerRef->IsCountingDown());
    // A fill of 0.35 would stand for 1.75 s of this level's 5 s. The time left is still the full 5
    // s, so the preview changes the picture and not the countdown.
    EXPECT_FLOAT_EQ(swimmer.waitingTimerRef->TimeLeft(), 5.0f);
    editorItem.SetWaitingPercentage(0.8f);
    world.Frames(1);
    EXPECT_FLOAT_EQ(Fill(swimmer), 0.8f);
    EXPECT_FALSE(swimmer.IsActive());
}

} // namespace
} // namespace Velora::Tidewatch
