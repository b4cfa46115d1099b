/*
 * Steps a one-second bounce in quarter-second frames and reads the target's scale to see how far
 * it has come. Bounce starts the run from the beginning, replacing one in progress, and calls its
 * handler at the end. Clear, the loss of the target and the loss of the owner each stop it early.
 */
#include "UIFixture.h"

#include "velora/tween/TweenCase.h"
#include "velora/ui/SimpleBounce.h"

#include <memory>

namespace {

using Engine::Curve;
using TestSupport::UIFixture;
using Velora::SimpleBounce;

class SimpleBounceTest : public UIFixture {
protected:
    SimpleBounceTest() {
        // With a duration of 1 s, elapsed time equals the position on the curves: at 0.5 s x is
        // 1.5 and y is 0.75.
        bounce.bounceDuration = 1.0f;
        // x grows through the bounce, y shrinks, z stays: the scale shows where in the bounce it is.
        bounce.bounceScaleX = Curve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
        bounce.bounceScaleY = Curve::Linear(0.0f, 1.0f, 1.0f, 0.5f);
        bounce.bounceScaleZ = Curve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
        bounce.Initialise(target);
    }
    glm::vec3 Scale() const { return target.GetTransform().LocalScale(); }
    void ExpectScale(const glm::vec3& expected) const {
        EXPECT_NEAR(Scale().x, expected.x, 1e-5f);
        EXPECT_NEAR(Scale().y, expected.y, 1e-5f);
        EXPECT_NEAR(Scale().z, expected.z, 1e-5f);
    }

    // Declared before the bounce, so it is created first and destroyed last.
    Engine::SceneObject& target = Create("Bounced");
    SimpleBounce bounce;
};

TEST_F(SimpleBounceTest, FollowsTheCurvesAndEndsOnTheirLastValues) {
    int completions = 0;
    bounce.Bounce([&] { ++completions; });
    Frames(2, 0.25f);
    ExpectScale({1.5f, 0.75f, 1.0f});
    Frames(2, 0.25f);
    ExpectScale({2.0f, 0.5f, 1.0f});
    EXPECT_EQ(completions, 1);
}

TEST_F(SimpleBounceTest, ASecondBounceRestartsFromTheBeginningAndOnlyItsHandlerRuns) {
    int first = 0;
    int second = 0;
    bounce.Bounce([&] { ++first; });
    Frames(3, 0.25f);
    EXPECT_NEAR(Scale().x, 1.75f, 1e-5f);
    // The first run stood at 0.75 s. One frame later x is 1.25, not 2.0, which shows that time
    // started again at 0.
    bounce.Bounce([&] { ++second; });
    Frames(1, 0.25f);
    EXPECT_NEAR(Scale().x, 1.25f, 1e-5f);
    Frames(3, 0.25f);
    ExpectScale({2.0f, 0.5f, 1.0f});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SimpleBounceTest, ClearStopsTheBounceWhereItIs) {
    int completions = 0;
    bounce.Bounce([&] { ++completions; });
    Frames(1, 0.25f);
    bounce.Clear();
    // Clear also lets go of the case, whereas a destroyed target leaves it in place but inactive.
    EXPECT_EQ(bounce.BounceCase(), nullptr);
    Frames(4, 0.25f);
    EXPECT_NEAR(Scale().x, 1.25f, 1e-5f);
    EXPECT_EQ(completions, 0);
}

TEST_F(SimpleBounceTest, StopsWithoutItsHandlerWhenTheTargetIsDestroyed) {
    int completions = 0;
    bounce.Bounce([&] { ++completions; });
    Frames(1, 0.25f);
    Engine::Destroy(target);
    Frames(4, 0.25f);
    EXPECT_FALSE(bounce.BounceCase()->IsActive());
    EXPECT_EQ(completions, 0);
}

// The running case points back at its owner: an owner that goes away takes the bounce with it.
TEST_F(UIFixture, ABounceWhoseOwnerIsGoneStops) {
    Engine::SceneObject& target = Create("Bounced");
    // Shares ownership of the case, so its state can still be read after the owner has gone.
    std::shared_ptr<Velora::TweenCase> running;
    {
        SimpleBounce owner;
        owner.bounceDuration = 1.0f;
        owner.Initialise(target);
        owner.Bounce();
        running = owner.BounceCase();
        Frames(1, 0.25f);
    }
    Frames(4, 0.25f);
    EXPECT_FALSE(running->IsActive());
    // Four more frames would have finished the bounce, so this tells a stopped run from one that
    // reached its end.
    EXPECT_FALSE(running->IsCompleted());
}

} // namespace
