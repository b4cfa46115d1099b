/*
 * Steps a headless world in 0.02 s frames and reads the rectangle's x scale to check how a scale
 * pop runs over time. One show case and one hide case go through the same two parameterised tests,
 * animated and immediate. The plain fixture tests cover replacing a running pop, the delay and a
 * missing rectangle.
 */
#include "UIFixture.h"

#include "engine/scene/RectTransform.h"
#include "tests/support/PrintFields.h"
#include "velora/tween/TweenCase.h"
#include "velora/ui/UIScaleAnimation.h"

#include <string>

namespace {

using TestSupport::UIFixture;
using Velora::UIScaleAnimation;

struct PopCase {
    std::string name;
    bool show;
    float scaleBefore;
    float scaleAtStart; // right after the call
    float peakTime;     // when the pop reaches the multiplier (defaults: 0.5 s, 1.1)
    float scaleAtEnd;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case by its
// fields.
void PrintTo(const PopCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "show", c.show, "scaleBefore", c.scaleBefore,
                             "scaleAtStart", c.scaleAtStart, "peakTime", c.peakTime, "scaleAtEnd",
                             c.scaleAtEnd);
}

class ScalePop : public UIFixture, public ::testing::WithParamInterface<PopCase> {
protected:
    // The base fixture is built before this member, so the world already exists when Create runs.
    Engine::RectTransform& rect = Engine::RectTransform::Of(Create("Panel"));
    float Scale() const { return rect.GetTransform().LocalScale().x; }
};

TEST_P(ScalePop, PassesTheMultiplierAndEndsOnItsSize) {
    const PopCase& c = GetParam();
    // Show begins at 0.7 here, so the 0 expected right after the call proves that Show resets the
    // scale itself.
    rect.GetTransform().SetLocalScale(glm::vec3(c.scaleBefore));
    UIScaleAnimation animation(rect);
    int completions = 0;
    if (c.show)
        animation.Show(1.1f, 0.5f, 0.0f, false, [&] { ++completions; });
    else
        animation.Hide(1.1f, 0.5f, 0.0f, false, [&] { ++completions; });
    EXPECT_FLOAT_EQ(Scale(), c.scaleAtStart);

    // Adding 0.5 rounds to the nearest frame before the cast truncates: 16 frames for Show, 9 for
    // Hide.
    Frames(static_cast<int>(c.peakTime / 0.02f + 0.5f), 0.02f);
    EXPECT_NEAR(Scale(), 1.1f, 2e-3f);
    EXPECT_EQ(completions, 0);
    // The rest of the 0.5 s plus one spare frame, 10 for Show and 17 for Hide: 26 frames in all,
    // or 0.52 s.
    Frames(static_cast<int>((0.5f - c.peakTime) / 0.02f + 0.5f) + 1, 0.02f);
    EXPECT_FLOAT_EQ(Scale(), c.scaleAtEnd);
    EXPECT_EQ(completions, 1);
}

TEST_P(ScalePop, ImmediatelySetsTheEndAndCallsBackInTheCall) {
    const PopCase& c = GetParam();
    rect.GetTransform().SetLocalScale(glm::vec3(c.scaleBefore));
    UIScaleAnimation animation(rect);
    int completions = 0;
    if (c.show)
        animation.Show(1.1f, 0.5f, 0.0f, true, [&] { ++completions; });
    else
        animation.Hide(1.1f, 0.5f, 0.0f, true, [&] { ++completions; });
    EXPECT_FLOAT_EQ(Scale(), c.scaleAtEnd);
    EXPECT_EQ(completions, 1);
}

// The two peak times mirror each other within the 0.5 s: 0.32 + 0.18.
INSTANTIATE_TEST_SUITE_P(ShowAndHide, ScalePop,
                         ::testing::Values(PopCase{"Show", true, 0.7f, 0.0f, 0.32f, 1.0f},
                                           PopCase{"Hide", false, 1.0f, 1.0f, 0.18f, 0.0f}),
                         [](const auto& info) { return info.param.name; });

// A new pop replaces the running one: the first handler is never called.
TEST_F(UIFixture, AScalePopKillsTheRunningOne) {
    Engine::RectTransform& rect = Engine::RectTransform::Of(Create("Panel"));
    UIScaleAnimation animation(rect);
    int firstCompleted = 0;
    int secondCompleted = 0;
    animation.Show(1.1f, 0.5f, 0.0f, false, [&] { ++firstCompleted; });
    // Taken before Hide, while it is still the first pop's case.
    auto first = animation.ScaleTweenCase();
    Frames(10, 0.02f);
    animation.Hide(1.1f, 0.5f, 0.0f, false, [&] { ++secondCompleted; });
    EXPECT_FALSE(first->IsActive());
    // By the end of these 0.6 s the first pop would also have finished, 0.8 s after its start, so
    // its zero count shows that it was killed.
    Frames(30, 0.02f);
    EXPECT_EQ(firstCompleted, 0);
    EXPECT_EQ(secondCompleted, 1);
    EXPECT_FLOAT_EQ(rect.GetTransform().LocalScale().x, 0.0f);
}

TEST_F(UIFixture, AScalePopWaitsForItsDelay) {
    Engine::RectTransform& rect = Engine::RectTransform::Of(Create("Panel"));
    UIScaleAnimation animation(rect);
    animation.Show(1.1f, 0.5f, 0.3f);
    // 15 frames use up the 0.3 s delay; the next 26 cover the 0.5 s pop with one to spare.
    Frames(15, 0.02f);
    EXPECT_FLOAT_EQ(rect.GetTransform().LocalScale().x, 0.0f);
    Frames(26, 0.02f);
    EXPECT_FLOAT_EQ(rect.GetTransform().LocalScale().x, 1.0f);
}

// With its rectangle gone there is nothing to animate, and the caller is not left waiting.
TEST_F(UIFixture, AScalePopWithoutARectangleCallsBackAtOnce) {
    UIScaleAnimation animation;
    int completions = 0;
    animation.Show(1.1f, 0.5f, 0.0f, false, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(animation.ScaleTweenCase(), nullptr);
}

} // namespace
