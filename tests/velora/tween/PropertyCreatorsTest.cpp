/*
 * Checks the functions that start a tween on one property of a component, such as a position,
 * colour, opacity, height or volume. A table entry holds the functions that prepare, start and
 * read one property, together with the values expected along the way. Two parameterised tests run
 * over that table, one to the normal end and one with the target destroyed on the way. As one Tick
 * is a quarter of a second, a one-second case is halfway after two and done after four. Two single
 * tests at the end cover a fade beside other changes and the passing on of settings.
 */
#include "TweenFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "tests/support/PrintFields.h"
#include "velora/tween/AudioTweenCases.h"
#include "velora/tween/GraphicTweenCases.h"
#include "velora/tween/ImageTweenCases.h"
#include "velora/tween/RectTransformTweenCases.h"
#include "velora/tween/TweenCase.h"
#include "velora/tween/UITweenCases.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using TestSupport::TweenFixture;
using Velora::TweenCase;
using Values = std::vector<float>;

/// One creator: prepares its target on the object (at the start value), starts the case towards the end
/// value over one second, and reads the property back.
struct CreatorCase {
    // Used as the test name, so it must be unique and made of letters and digits.
    std::string name;
    // Has to leave the needed component on the object, because start and read fetch it without a
    // null check.
    std::function<void(Engine::SceneObject&)> prepare;
    std::function<std::shared_ptr<TweenCase>(Engine::SceneObject&)> start;
    // Gives the property as a list of floats, so one comparison serves single numbers, vectors and
    // colours.
    std::function<Values(Engine::SceneObject&)> read;
    Values from;
    Values halfway;
    Values to;
};

// The three functions have no readable form and are left out of the printed parameter.
void PrintTo(const CreatorCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "from", c.from, "halfway", c.halfway, "to", c.to);
}

// The size check comes first because the loop indexes both lists. A failed ASSERT leaves only this
// helper, and the calling test goes on; the text in when tells which step failed.
void ExpectValues(const Values& actual, const Values& expected, const std::string& when) {
    ASSERT_EQ(actual.size(), expected.size()) << when;
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << when << ", component " << i;
}

// TweenFixture is already a test class, so the parameters are added through WithParamInterface.
class PropertyCreators : public TweenFixture, public ::testing::WithParamInterface<CreatorCase> {};

TEST_P(PropertyCreators, EaseFromTheCurrentValueAndEndOnTheResult) {
    const CreatorCase& c = GetParam();
    Engine::SceneObject& target = MakeObject();
    c.prepare(target);
    ExpectValues(c.read(target), c.from, "before");

    std::shared_ptr<TweenCase> tween = c.start(target);
    EXPECT_EQ(tween->Duration(), 1.0f);
    EXPECT_EQ(tween->ParentObject(), &target);
    // Starting a case must not move the property; the first change comes with a tick.
    ExpectValues(c.read(target), c.from, "when started");
    Ticks(2);
    ExpectValues(c.read(target), c.halfway, "halfway");
    Ticks(2);
    ExpectValues(c.read(target), c.to, "at the end");
    EXPECT_TRUE(tween->IsCompleted());
}

// Runs a tick first, so the target disappears from under a case that is already moving. The case
// must then stop by itself, without touching the dead component and without reporting completion.
TEST_P(PropertyCreators, StopWithoutAFinalValueWhenTheTargetIsDestroyed) {
    const CreatorCase& c = GetParam();
    Engine::SceneObject& target = MakeObject();
    c.prepare(target);
    std::shared_ptr<TweenCase> tween = c.start(target);
    bool completed = false;
    // The callback refers to a local variable, which outlives the ticks below.
    tween->OnComplete([&] { completed = true; });
    Tick();
    Engine::Destroy(target);
    // Six ticks are 1.5 s, twice the 0.75 s the case had left, so a late completion would show up
    // here.
    Ticks(6);
    // The shared pointer keeps the case readable after the target is gone.
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(completed);
}

// Dereferences without a check, so the component must already be on the object.
template <class T> T& Get(Engine::SceneObject& o) {
    return *o.GetComponent<T>();
}

// Keeps the order red, green, blue, alpha, which the colour rows below follow.
Values ColorValues(const Engine::Color& c) {
    return {c.x, c.y, c.z, c.w};
}

// The halfway values are the averages of the two ends, as the cases run with their default easing.
// Lambdas with an auto parameter need the word template before AddComponent, because the type of
// the object is not known until they are used.
INSTANTIATE_TEST_SUITE_P(
    Creators, PropertyCreators,
    ::testing::Values(
        CreatorCase{"AnchoredPositionOfARectangle",
                    [](auto& o) {
                        // Of also makes sure of the rectangle that Get fetches later.
                        Engine::RectTransform::Of(o).SetAnchoredPosition({10.0f, -20.0f});
                    },
                    [](auto& o) {
                        // The type of the end value selects the overload: a vec2 here, a vec3 in
                        // the three-dimensional row. Halfway, x is (10 + 30) / 2 = 20 and y is
                        // (-20 + 20) / 2 = 0.
                        return Velora::RectTransformTweenCases::DOAnchoredPosition(
                            Get<Engine::RectTransform>(o), glm::vec2(30.0f, 20.0f), 1.0f);
                    },
                    [](auto& o) {
                        const glm::vec2 p = Get<Engine::RectTransform>(o).AnchoredPosition();
                        return Values{p.x, p.y};
                    },
                    {10.0f, -20.0f},
                    {20.0f, 0.0f},
                    {30.0f, 20.0f}},
        CreatorCase{"AnchoredPositionOfAGraphic",
                    [](auto& o) {
                        o.template AddComponent<Engine::Image>();
                        // Adding the image has to bring a RectTransform with it, otherwise this
                        // Get would have nothing to return.
                        Get<Engine::RectTransform>(o).SetAnchoredPosition({0.0f, 100.0f});
                    },
                    [](auto& o) {
                        // The creator is given the image, while the value that changes is read
                        // from the rectangle on the same object.
                        return Velora::RectTransformTweenCases::DOAnchoredPosition(
                            Get<Engine::Image>(o), glm::vec2(-50.0f, 0.0f), 1.0f);
                    },
                    [](auto& o) {
                        const glm::vec2 p = Get<Engine::RectTransform>(o).AnchoredPosition();
                        return Values{p.x, p.y};
                    },
                    {0.0f, 100.0f},
                    {-25.0f, 50.0f},
                    {-50.0f, 0.0f}},
        CreatorCase{"AnchoredPosition3D",
                    [](auto& o) {
                        // Starts with a depth other than zero, so that losing z would be noticed:
                        // it goes from 4 over 2 to 0.
                        Engine::RectTransform::Of(o).SetAnchoredPosition3D({0.0f, 0.0f, 4.0f});
                    },
                    [](auto& o) {
                        return Velora::RectTransformTweenCases::DOAnchoredPosition(
                            Get<Engine::RectTransform>(o), glm::vec3(8.0f, 6.0f, 0.0f), 1.0f);
                    },
                    [](auto& o) {
                        const glm::vec3 p = Get<Engine::RectTransform>(o).AnchoredPosition3D();
                        return Values{p.x, p.y, p.z};
                    },
                    {0.0f, 0.0f, 4.0f},
                    {4.0f, 3.0f, 2.0f},
                    {8.0f, 6.0f, 0.0f}},
        CreatorCase{"ColorOfAnImage",
                    [](auto& o) {
                        o.template AddComponent<Engine::Image>().SetColor({1.0f, 0.0f, 0.0f, 1.0f});
                    },
                    [](auto& o) {
                        // The four channels move independently and in different directions. Blue
                        // goes from 0 to 0.5 and is 0.25 halfway, and alpha falls along with red.
                        return Velora::GraphicTweenCases::DOColor(Get<Engine::Image>(o),
                                                                  {0.0f, 1.0f, 0.5f, 0.0f}, 1.0f);
                    },
                    [](auto& o) { return ColorValues(Get<Engine::Image>(o).GetColor()); },
                    {1.0f, 0.0f, 0.0f, 1.0f},
                    {0.5f, 0.5f, 0.25f, 0.5f},
                    {0.0f, 1.0f, 0.5f, 0.0f}},
        CreatorCase{
            "FadeOfAText",
            [](auto& o) {
                // Three different colour parts that stay the same in the expected rows, so a fade
                // that changed more than alpha would fail.
                o.template AddComponent<Engine::Text>().SetColor({0.2f, 0.4f, 0.6f, 0.0f});
            },
            [](auto& o) { return Velora::GraphicTweenCases::DOFade(Get<Engine::Text>(o), 0.8f, 1.0f); },
            [](auto& o) { return ColorValues(Get<Engine::Text>(o).GetColor()); },
            {0.2f, 0.4f, 0.6f, 0.0f},
            {0.2f, 0.4f, 0.6f, 0.4f},
            {0.2f, 0.4f, 0.6f, 0.8f}},
        CreatorCase{
            "FillAmount",
            [](auto& o) { o.template AddComponent<Engine::Image>().SetFillAmount(1.0f); },
            [](auto& o) { return Velora::ImageTweenCases::DOFillAmount(Get<Engine::Image>(o), 0.0f, 1.0f); },
            [](auto& o) { return Values{Get<Engine::Image>(o).FillAmount()}; },
            {1.0f},
            {0.5f},
            {0.0f}},
        CreatorCase{
            "GroupFade",
            [](auto& o) { o.template AddComponent<Engine::CanvasGroup>().SetAlpha(0.0f); },
            [](auto& o) { return Velora::UITweenCases::DOFade(Get<Engine::CanvasGroup>(o), 1.0f, 1.0f); },
            [](auto& o) { return Values{Get<Engine::CanvasGroup>(o).Alpha()}; },
            {0.0f},
            {0.5f},
            {1.0f}},
        CreatorCase{
            "PreferredHeight",
            [](auto& o) { o.template AddComponent<Engine::LayoutElement>().SetPreferredHeight(100.0f); },
            [](auto& o) {
                // The heights run from 100 over 200 to 300, so the creator must not limit values
                // to the range from 0 to 1.
                return Velora::UITweenCases::DOPreferredHeight(Get<Engine::LayoutElement>(o), 300.0f, 1.0f);
            },
            [](auto& o) { return Values{Get<Engine::LayoutElement>(o).PreferredHeight()}; },
            {100.0f},
            {200.0f},
            {300.0f}},
        CreatorCase{"Volume",
                    [](auto& o) { o.template AddComponent<Engine::AudioSource>().SetVolume(1.0f); },
                    [](auto& o) {
                        // A falling value that does not end at 0: halfway it is (1 + 0.2) / 2 =
                        // 0.6.
                        return Velora::AudioTweenCases::DOVolume(Get<Engine::AudioSource>(o), 0.2f, 1.0f);
                    },
                    [](auto& o) { return Values{Get<Engine::AudioSource>(o).Volume()}; },
                    {1.0f},
                    {0.6f},
                    {0.2f}}),
    [](const auto& info) { return info.param.name; });

// The fade owns the alpha only: a colour change made while it runs stays.
TEST_F(TweenFixture, GraphicFadeKeepsTheColourSetWhileItRuns) {
    auto& image = MakeObject().AddComponent<Engine::Image>();
    image.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    // The returned case is not kept, so the tween system has to hold it until it is done.
    Velora::GraphicTweenCases::DOFade(image, 0.0f, 1.0f);
    Tick();
    // Hands the current alpha back unchanged, so that just the colour differs. A fade that wrote a
    // remembered colour would bring the white back on its next tick.
    image.SetColor({0.0f, 0.5f, 0.0f, image.GetColor().w});
    Ticks(3);
    // The first tick and these three make the full second, so alpha must be exactly 0.
    EXPECT_EQ(image.GetColor(), Engine::Color(0.0f, 0.5f, 0.0f, 0.0f));
}

// The creators pass their settings on: a delayed, unscaled, physics-step case.
TEST_F(TweenFixture, CreatorsApplyDelayTimeModeAndPhase) {
    auto& group = MakeObject().AddComponent<Engine::CanvasGroup>();
    // After the duration come the delay, the unscaled flag and the update phase. Values unlike
    // those of the other rows are used, so that a setting that was dropped or swapped is noticed.
    auto tween =
        Velora::UITweenCases::DOFade(group, 0.0f, 2.0f, 0.5f, true, Velora::UpdateMethod::FixedUpdate);
    EXPECT_EQ(tween->Delay(), 0.5f);
    EXPECT_EQ(tween->Duration(), 2.0f);
    EXPECT_TRUE(tween->IsUnscaled());
    EXPECT_EQ(tween->GetUpdateMethod(), Velora::UpdateMethod::FixedUpdate);
    // The case is counted under its own phase as soon as it is created, before any tick has run.
    EXPECT_EQ(Velora::Tween::TweensCount(Velora::UpdateMethod::FixedUpdate), 1);
}

} // namespace
