#include "UIFixture.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/support/PrintFields.h"
#include "velora/tween/TweenCase.h"
#include "velora/ui/DoAnchoredPositionTween.h"
#include "velora/ui/DoColorTween.h"
#include "velora/ui/DoFadeTween.h"
#include "velora/ui/DoRotateTween.h"
#include "velora/ui/DoScaleTween.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using TestSupport::UIFixture;
using Velora::DoFadeTween;
using Velora::DoScaleTween;
using Values = std::vector<float>;

void ExpectMemberValues(const Values& actual, const Values& expected, const std::string& when) {
    ASSERT_EQ(actual.size(), expected.size()) << when;
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << when << ", component " << i;
}

/// One member of the family: builds its component (set to run once, to the authored value, over one
/// second) on an inactive object, and reads the animated property.
struct MemberCase {
    std::string name;
    std::function<void(Engine::SceneObject&)> build;
    std::function<Values(Engine::SceneObject&)> read;
    Values initial;
    Values halfway;
    Values target;
};

void PrintTo(const MemberCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "initial", c.initial, "halfway", c.halfway, "target",
                             c.target);
}

class DoTweenMembers : public UIFixture, public ::testing::WithParamInterface<MemberCase> {};

TEST_P(DoTweenMembers, RunFromTheInitialValueToTheTargetWhenEnabled) {
    const MemberCase& c = GetParam();
    Engine::SceneObject& object = CreateInactive("Animated");
    c.build(object);
    object.SetActive(true);
    ExpectMemberValues(c.read(object), c.initial, "when enabled");
    Frames(2, 0.25f);
    ExpectMemberValues(c.read(object), c.halfway, "halfway");
    Frames(3, 0.25f);
    ExpectMemberValues(c.read(object), c.target, "at the end");
}

template <class T> T& Configure(T& tween, decltype(T::target) target) {
    tween.duration = 1.0f;
    tween.target = target;
    return tween;
}

INSTANTIATE_TEST_SUITE_P(
    Family, DoTweenMembers,
    ::testing::Values(
        MemberCase{"Color",
                   [](auto& o) {
                       o.template AddComponent<Engine::Image>().SetColor({1.0f, 1.0f, 1.0f, 1.0f});
                       Configure(o.template AddComponent<Velora::DoColorTween>(),
                                 Engine::Color(0.0f, 0.5f, 1.0f, 0.0f));
                   },
                   [](auto& o) {
                       const Engine::Color c = o.template GetComponent<Engine::Image>()->GetColor();
                       return Values{c.x, c.y, c.z, c.w};
                   },
                   {1.0f, 1.0f, 1.0f, 1.0f},
                   {0.5f, 0.75f, 1.0f, 0.5f},
                   {0.0f, 0.5f, 1.0f, 0.0f}},
        MemberCase{"Fade",
                   [](auto& o) {
                       o.template AddComponent<Engine::CanvasGroup>().SetAlpha(0.2f);
                       Configure(o.template AddComponent<DoFadeTween>(), 1.0f);
                   },
                   [](auto& o) { return Values{o.template GetComponent<Engine::CanvasGroup>()->Alpha()}; },
                   {0.2f},
                   {0.6f},
                   {1.0f}},
        MemberCase{"Scale",
                   [](auto& o) {
                       o.GetTransform().SetLocalScale({1.0f, 2.0f, 3.0f});
                       Configure(o.template AddComponent<DoScaleTween>(), glm::vec3(3.0f, 2.0f, 1.0f));
                   },
                   [](auto& o) {
                       const glm::vec3 s = o.GetTransform().LocalScale();
                       return Values{s.x, s.y, s.z};
                   },
                   {1.0f, 2.0f, 3.0f},
                   {2.0f, 2.0f, 2.0f},
                   {3.0f, 2.0f, 1.0f}},
        MemberCase{
            "Rotate",
            [](auto& o) { Configure(o.template AddComponent<Velora::DoRotateTween>(), glm::vec3(0, 90, 0)); },
            [](auto& o) {
                const glm::vec3 e = o.GetTransform().EulerAngles();
                return Values{e.x, e.y, e.z};
            },
            {0.0f, 0.0f, 0.0f},
            {0.0f, 45.0f, 0.0f},
            {0.0f, 90.0f, 0.0f}},
        MemberCase{"AnchoredPosition",
                   [](auto& o) {
                       Engine::RectTransform::Of(o).SetAnchoredPosition3D({-100.0f, 0.0f, 2.0f});
                       Configure(o.template AddComponent<Velora::DoAnchoredPositionTween>(),
                                 glm::vec3(100.0f, 50.0f, 0.0f));
                   },
                   [](auto& o) {
                       const glm::vec3 p =
                           o.template GetComponent<Engine::RectTransform>()->AnchoredPosition3D();
                       return Values{p.x, p.y, p.z};
                   },
                   {-100.0f, 0.0f, 2.0f},
                   {0.0f, 25.0f, 1.0f},
                   {100.0f, 50.0f, 0.0f}}),
    [](const auto& info) { return info.param.name; });

class DoTweenLoops : public UIFixture {
protected:
    /// A scale tween from (1, 1, 1) towards the target over one second, enabled at once.
    DoScaleTween& MakeScale(glm::vec3 target, int32_t loopAmount, DoScaleTween::LoopType loopType) {
        Engine::SceneObject& object = CreateInactive("Scaled");
        auto& tween = Configure(object.AddComponent<DoScaleTween>(), target);
        tween.loopAmount = loopAmount;
        tween.loopType = loopType;
        object.SetActive(true);
        return tween;
    }
    static float ScaleX(DoScaleTween& tween) { return tween.GetTransform().LocalScale().x; }
};

// Runs 2 to n start in the pass that completes the previous run, and take their first step in it.
TEST_F(DoTweenLoops, IncrementContinuesEachRunByTheSameStep) {
    auto& tween = MakeScale(glm::vec3(1.5f), 2, DoScaleTween::LoopType::Increment);
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(ScaleX(tween), 1.625f);
    EXPECT_EQ(tween.LoopId(), 2);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(ScaleX(tween), 1.875f);
    Frames(1, 0.25f);
    EXPECT_EQ(tween.GetTransform().LocalScale(), glm::vec3(2.0f));
    Frames(8, 0.25f);
    EXPECT_EQ(tween.GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(tween.LoopId(), 2);
}

TEST_F(DoTweenLoops, IncrementKeepsStepping) {
    auto& tween = MakeScale(glm::vec3(1.5f), 4, DoScaleTween::LoopType::Increment);
    Frames(16, 0.25f);
    EXPECT_FLOAT_EQ(ScaleX(tween), 3.0f);
    EXPECT_FLOAT_EQ(tween.StartValue().x, 2.5f);
    EXPECT_FLOAT_EQ(tween.EndValue().x, 3.0f);
}

TEST_F(DoTweenLoops, RepeatJumpsBackToTheStartOfEveryRun) {
    auto& tween = MakeScale(glm::vec3(2.0f), 3, DoScaleTween::LoopType::Repeat);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(ScaleX(tween), 1.5f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(ScaleX(tween), 1.25f);
    EXPECT_EQ(tween.LoopId(), 2);
    Frames(8, 0.25f);
    EXPECT_FLOAT_EQ(ScaleX(tween), 2.0f);
    EXPECT_EQ(tween.LoopId(), 3);
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(ScaleX(tween), 2.0f);
}

TEST_F(DoTweenLoops, TheDefaultRunsOnceAndStopsAtItsEnd) {
    auto& tween = MakeScale(glm::vec3(2.0f), 1, DoScaleTween::LoopType::Yoyo);
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(ScaleX(tween), 2.0f);
    EXPECT_FALSE(tween.GetTweenCase()->IsActive());
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(ScaleX(tween), 2.0f);
    EXPECT_EQ(tween.LoopId(), 1);
}

TEST_F(DoTweenLoops, YoyoFadesBackAndForthUntilDisabled) {
    Engine::SceneObject& object = CreateInactive("Faded");
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    auto& tween = Configure(object.AddComponent<DoFadeTween>(), 0.0f);
    tween.type = DoFadeTween::TweenTargetType::To;
    tween.loopType = DoFadeTween::LoopType::Yoyo;
    tween.loopAmount = 0;
    object.SetActive(true);

    // Each run after the first takes three more frames; three quarters into a run the direction shows.
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.25f);
    for (int run = 2; run <= 7; ++run) {
        Frames(3, 0.25f);
        EXPECT_FLOAT_EQ(group.Alpha(), run % 2 == 0 ? 0.75f : 0.25f) << "run " << run;
    }
    Frames(1, 0.25f);
    object.SetActive(false);
    const float stopped = group.Alpha();
    EXPECT_FALSE(tween.GetTweenCase()->IsActive());
    Frames(8, 0.25f);
    EXPECT_EQ(group.Alpha(), stopped);
}

TEST_F(DoTweenLoops, FromStartsAtTheTargetAndEndsOnTheInitialValue) {
    Engine::SceneObject& object = CreateInactive("Faded");
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    group.SetAlpha(0.8f);
    auto& tween = Configure(object.AddComponent<DoFadeTween>(), 0.0f);
    tween.type = DoFadeTween::TweenTargetType::From;
    object.SetActive(true);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.8f);
}

TEST_F(DoTweenLoops, TheDelayHoldsTheFirstRunOnly) {
    Engine::SceneObject& object = CreateInactive("Scaled");
    auto& tween = Configure(object.AddComponent<DoScaleTween>(), glm::vec3(2.0f));
    tween.delay = 0.5f;
    tween.loopAmount = 2;
    object.SetActive(true);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(ScaleX(tween), 1.0f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(ScaleX(tween), 1.25f);
    Frames(3, 0.25f);
    EXPECT_EQ(tween.LoopId(), 2);
    EXPECT_EQ(tween.GetTweenCase()->Delay(), 0.0f);
    EXPECT_FLOAT_EQ(ScaleX(tween), 1.25f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(ScaleX(tween), 1.5f);
}

// The initial value is taken once, when the component is created; each enabling starts over from it.
TEST_F(DoTweenLoops, EnablingAgainRestartsFromTheInitialValue) {
    auto& tween = MakeScale(glm::vec3(2.0f), 2, DoScaleTween::LoopType::Increment);
    Frames(6, 0.25f);
    EXPECT_FLOAT_EQ(ScaleX(tween), 2.75f);
    tween.GetSceneObject().SetActive(false);
    tween.GetSceneObject().SetActive(true);
    EXPECT_EQ(tween.LoopId(), 1);
    EXPECT_FLOAT_EQ(ScaleX(tween), 1.0f);
    Frames(8, 0.25f);
    EXPECT_FLOAT_EQ(ScaleX(tween), 3.0f);
}

TEST_F(DoTweenLoops, ACustomCurveReplacesTheEasing) {
    Engine::SceneObject& object = CreateInactive("Scaled");
    auto& tween = Configure(object.AddComponent<DoScaleTween>(), glm::vec3(2.0f));
    tween.easing = Velora::Ease::Type::QuadIn;
    tween.hasCustomCurve = true;
    // Reaches the end in the first half and holds it.
    tween.customCurve = Engine::Curve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}});
    object.SetActive(true);
    Frames(1, 0.25f);
    EXPECT_NEAR(ScaleX(tween), 1.5f, 1e-4f);
    Frames(1, 0.25f);
    EXPECT_NEAR(ScaleX(tween), 2.0f, 1e-4f);
}

// A run without duration would start the next in the same pass, forever; the loop moves on once a frame.
TEST_F(DoTweenLoops, AnEndlessLoopOfInstantRunsTakesOneRunPerFrame) {
    Engine::SceneObject& object = CreateInactive("Scaled");
    auto& tween = Configure(object.AddComponent<DoScaleTween>(), glm::vec3(2.0f));
    tween.duration = 0.0f;
    tween.loopAmount = 0;
    tween.loopType = DoScaleTween::LoopType::Yoyo;
    object.SetActive(true);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(ScaleX(tween), 2.0f);
    EXPECT_EQ(tween.LoopId(), 1);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(ScaleX(tween), 1.0f);
    EXPECT_EQ(tween.LoopId(), 2);
    Frames(3, 0.25f);
    EXPECT_EQ(tween.LoopId(), 5);
    object.SetActive(false);
    Frames(3, 0.25f);
    EXPECT_EQ(tween.LoopId(), 5);
}

TEST_F(DoTweenLoops, WithoutTheAnimatedComponentNothingRuns) {
    Engine::SceneObject& object = CreateInactive("Bare");
    auto& tween = Configure(object.AddComponent<DoFadeTween>(), 0.0f);
    object.SetActive(true);
    Frames(4, 0.25f);
    EXPECT_EQ(tween.TargetComponent(), nullptr);
    EXPECT_EQ(tween.GetTweenCase(), nullptr);
}

} // namespace
