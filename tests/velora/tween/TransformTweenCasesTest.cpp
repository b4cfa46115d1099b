/*
 * Runs the creators of TransformTweenCases on objects in a headless scene and compares the
 * transform with values worked out by hand. Three parameterised suites share one pattern: the test
 * body starts a tween from a row of data, steps the clock and reads the object back, while the row
 * supplies the expected numbers. Those numbers depend on the fixture's default tick of 0.25 s, so
 * a one-second tween spans four ticks, and another tick length would invalidate the rows. A last
 * test covers a ping-pong that starts after a delay.
 */
#include "TweenFixture.h"

#include "engine/math/MathUtils.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/PrintFields.h"
#include "velora/tween/TransformTweenCases.h"
#include "velora/tween/TweenCase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using TestSupport::TweenFixture;
using Velora::Ease;
using Velora::TransformTweenCases;
using Velora::TweenCase;

// Allows 1e-5 per component, because interpolated floats and rotated vectors rarely land exactly
// on the decimals written in a row. EXPECT_NEAR does not stop the test, so each component that is
// off gets reported.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// One creator with its expected path. The start callable creates a one-second tween, and read
// picks the quantity to compare, so halfway and end must be given in the space that read returns:
// world values with WorldPosition, parent-relative ones with LocalPosition.
struct TransformCase {
    std::string name;
    std::function<std::shared_ptr<TweenCase>(Engine::SceneObject&)> start;
    std::function<glm::vec3(const Engine::SceneObject&)> read;
    glm::vec3 halfway;
    glm::vec3 end;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// TransformCase. The two callables are left out because they have no readable value.
void PrintTo(const TransformCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "halfway", c.halfway, "end", c.end);
}

class TransformCreators : public TweenFixture, public ::testing::WithParamInterface<TransformCase> {};

// The parent sits at x = 10 to keep world and local positions apart. A world move to x = 12 starts
// from 10 and passes 11 at half time, while a local move to x = 2 starts from 0 and passes 1.
TEST_P(TransformCreators, EaseFromTheCurrentValueAndEndOnTheResult) {
    const TransformCase& c = GetParam();
    Engine::SceneObject& parent = MakeObject("Parent");
    parent.GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    Engine::SceneObject& target =
        runtime.Scenes().ActiveScene().CreateObject("Target", &parent.GetTransform());

    auto tween = c.start(target);
    // The tick counts below rely on this: with any other duration, two ticks would not be half
    // time.
    EXPECT_EQ(tween->Duration(), 1.0f);
    Ticks(2);
    ExpectNear(c.read(target), c.halfway);
    Ticks(2);
    ExpectNear(c.read(target), c.end);
    EXPECT_TRUE(tween->IsCompleted());
}

glm::vec3 LocalScale(const Engine::SceneObject& o) {
    return o.GetTransform().LocalScale();
}
glm::vec3 WorldPosition(const Engine::SceneObject& o) {
    return o.GetTransform().Position();
}
glm::vec3 LocalPosition(const Engine::SceneObject& o) {
    return o.GetTransform().LocalPosition();
}
glm::vec3 WorldForward(const Engine::SceneObject& o) {
    return o.GetTransform().Forward();
}
// Turns the local rotation into a direction. Directions compare cleanly, whereas a quaternion and
// its negation describe the same rotation with different components.
glm::vec3 LocalForward(const Engine::SceneObject& o) {
    return o.GetTransform().LocalRotation() * Engine::Axis::Forward;
}

// Sine and cosine of 45 degrees. Forward turned 45 degrees about y is (R, 0, R), and turned 135
// degrees it is (R, 0, -R).
const float R = 0.70710677f;

INSTANTIATE_TEST_SUITE_P(
    Creators, TransformCreators,
    ::testing::Values(TransformCase{"ScaleVector",
                                    [](auto& o) {
                                        // The axes ease independently from a scale of 1: at half
                                        // time x is 1 + 2 / 2 = 2, y is 1 + 4 / 2 = 3 and z has
                                        // not moved.
                                        return TransformTweenCases::DOScale(o, {3.0f, 5.0f, 1.0f}, 1.0f);
                                    },
                                    LocalScale,
                                    {2.0f, 3.0f, 1.0f},
                                    {3.0f, 5.0f, 1.0f}},
                      TransformCase{"ScaleUniform",
                                    [](auto& o) { return TransformTweenCases::DOScale(o, 2.0f, 1.0f); },
                                    LocalScale,
                                    {1.5f, 1.5f, 1.5f},
                                    {2.0f, 2.0f, 2.0f}},
                      TransformCase{"MoveInTheWorld",
                                    [](auto& o) {
                                        // This is a world position. Taken as a local one it would
                                        // end at x = 22, because the parent adds 10.
                                        return TransformTweenCases::DOMove(o, {12.0f, 2.0f, 0.0f}, 1.0f);
                                    },
                                    WorldPosition,
                                    {11.0f, 1.0f, 0.0f},
                                    {12.0f, 2.0f, 0.0f}},
                      TransformCase{"MoveLocally",
                                    [](auto& o) {
                                        return TransformTweenCases::DOLocalMove(o, {2.0f, 0.0f, 4.0f}, 1.0f);
                                    },
                                    LocalPosition,
                                    {1.0f, 0.0f, 2.0f},
                                    {2.0f, 0.0f, 4.0f}},
                      // 270 degrees the long way round: halfway is 135, not the shorter -45.
                      TransformCase{"RotateByEulerAngles",
                                    [](auto& o) {
                                        return TransformTweenCases::DORotate(o, {0.0f, 270.0f, 0.0f}, 1.0f);
                                    },
                                    WorldForward,
                                    {R, 0.0f, -R},
                                    {-1.0f, 0.0f, 0.0f}},
                      TransformCase{"RotateLocally",
                                    [](auto& o) {
                                        return TransformTweenCases::DOLocalRotate(
                                            o, Engine::Math::Euler(0.0f, 90.0f, 0.0f), 1.0f);
                                    },
                                    LocalForward,
                                    {R, 0.0f, R},
                                    {1.0f, 0.0f, 0.0f}}),
    [](const auto& info) { return info.param.name; });

// A push has two legs, from start to firstScale and on to secondScale, with a time and an easing
// for each. The two times must add up to 0.25 s per entry in scales, because the test expects
// completion on the last entry.
struct PushCase {
    std::string name;
    float start;
    float firstScale;
    float secondScale;
    float firstScaleTime;
    float secondScaleTime;
    Ease::Type firstEasing;
    Ease::Type secondEasing;
    std::vector<float> scales;
};

void PrintTo(const PushCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "start", c.start, "firstScale", c.firstScale,
                             "secondScale", c.secondScale, "firstScaleTime", c.firstScaleTime,
                             "secondScaleTime", c.secondScaleTime, "firstEasing", c.firstEasing,
                             "secondEasing", c.secondEasing, "scales", c.scales);
}

class PushScale : public TweenFixture, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushScale, GoesThroughBothLegsAndEndsOnTheSecondScale) {
    const PushCase& c = GetParam();
    Engine::SceneObject& target = MakeObject();
    target.GetTransform().SetLocalScale(glm::vec3(c.start));
    int completed = 0;
    // BounceOut must not bend the motion. The legs follow firstEasing and secondEasing, which is
    // why the Linear row still expects 1, 2, 1.5 and 1.
    auto tween = TransformTweenCases::DOPushScale(target, c.firstScale, c.secondScale, c.firstScaleTime,
                                                  c.secondScaleTime, c.firstEasing, c.secondEasing)
                     ->SetEasing(Ease::Type::BounceOut)
                     ->OnComplete([&] { completed++; });
    EXPECT_EQ(tween->Duration(), c.firstScaleTime + c.secondScaleTime);

    for (size_t i = 0; i < c.scales.size(); ++i) {
        Tick();
        ExpectNear(target.GetTransform().LocalScale(), glm::vec3(c.scales[i]));
    }
    EXPECT_EQ(completed, 1);
    // Compared exactly: completion has to leave secondScale itself, without the rounding tolerated
    // on the way.
    EXPECT_EQ(target.GetTransform().LocalScale(), glm::vec3(c.secondScale));
}

INSTANTIATE_TEST_SUITE_P(Legs, PushScale,
                         ::testing::Values(PushCase{"Linear",
                                                    0.0f,
                                                    2.0f,
                                                    1.0f,
                                                    0.5f,
                                                    0.5f,
                                                    Ease::Type::Linear,
                                                    Ease::Type::Linear,
                                                    {1.0f, 2.0f, 1.5f, 1.0f}},
                                           PushCase{"Eased",
                                                    0.0f,
                                                    2.0f,
                                                    1.0f,
                                                    0.5f,
                                                    0.5f,
                                                    Ease::Type::QuadIn,
                                                    Ease::Type::QuadIn,
                                                    {0.5f, 2.0f, 1.75f, 1.0f}},
                                           PushCase{"NoFirstLeg",
                                                    0.0f,
                                                    2.0f,
                                                    1.0f,
                                                    0.0f,
                                                    1.0f,
                                                    Ease::Type::Linear,
                                                    Ease::Type::Linear,
                                                    {1.75f, 1.5f, 1.25f, 1.0f}},
                                           PushCase{"NoSecondLeg",
                                                    1.0f,
                                                    3.0f,
                                                    0.0f,
                                                    1.0f,
                                                    0.0f,
                                                    Ease::Type::Linear,
                                                    Ease::Type::Linear,
                                                    {1.5f, 2.0f, 2.5f, 0.0f}}),
                         [](const auto& info) { return info.param.name; });

// One cycle lasts 1 s in the test, two ticks each way. The positive easing shapes the rise and the
// negative one the return.
struct PingPongCase {
    std::string name;
    float minValue;
    float maxValue;
    Ease::Type positive;
    Ease::Type negative;
    std::vector<float> scales;
};

void PrintTo(const PingPongCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "minValue", c.minValue, "maxValue", c.maxValue, "positive",
                             c.positive, "negative", c.negative, "scales", c.scales);
}

class PingPongScale : public TweenFixture, public ::testing::WithParamInterface<PingPongCase> {};

TEST_P(PingPongScale, SwellsAndReturnsThenEndsOnTheMinimum) {
    const PingPongCase& c = GetParam();
    Engine::SceneObject& target = MakeObject();
    auto tween =
        TransformTweenCases::DOPingPongScale(target, c.minValue, c.maxValue, 1.0f, c.positive, c.negative);
    EXPECT_EQ(tween->GetUpdateMethod(), Velora::UpdateMethod::Update);
    for (float scale : c.scales) {
        Tick();
        ExpectNear(target.GetTransform().LocalScale(), glm::vec3(scale));
    }
    EXPECT_TRUE(tween->IsCompleted());
    EXPECT_EQ(target.GetTransform().LocalScale(), glm::vec3(c.minValue));
}

INSTANTIATE_TEST_SUITE_P(
    Easings, PingPongScale,
    ::testing::Values(
        PingPongCase{"Linear", 1.0f, 1.2f, Ease::Type::Linear, Ease::Type::Linear, {1.1f, 1.2f, 1.1f, 1.0f}},
        PingPongCase{
            "Quad", 1.0f, 2.0f, Ease::Type::QuadIn, Ease::Type::QuadOut, {1.25f, 2.0f, 1.25f, 1.0f}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweenFixture, PingPongKeepsItsOwnClockFromTheEndOfTheDelay) {
    Engine::SceneObject& target = MakeObject();
    TransformTweenCases::DOPingPongScale(target, 1.0f, 1.2f, 1.0f, Ease::Type::Linear, Ease::Type::Linear,
                                         0.5f);
    // The 0.5 s delay uses up these two ticks and leaves the scale at 1. The next tick is 0.25 s
    // into the cycle, halfway up, hence 1.1.
    Ticks(2);
    EXPECT_EQ(target.GetTransform().LocalScale(), glm::vec3(1.0f));
    Tick();
    ExpectNear(target.GetTransform().LocalScale(), glm::vec3(1.1f));
}

} // namespace
