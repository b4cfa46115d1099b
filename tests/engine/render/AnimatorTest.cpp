/*
 * Tests how the animator moves between states, poses its object and reports its state. The fixture
 * gives one object a looping Idle clip and a one-shot PickUp clip that write to different parts of
 * the transform, so position and scale tell which clip has posed it. Tests start states directly
 * with Play or set a trigger, advance time with Tick and then read the state info and the
 * transform. States and triggers are addressed by the hash of their name, and the last test
 * samples a clip without any animator.
 */
#include "engine/render/Animator.h"

#include "engine/runtime/Log.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/PrintFields.h"

#include <limits>
#include <memory>
#include <string>

namespace {

using Engine::AnimationClip;
using Engine::Animator;

const int32_t IDLE = Animator::StringToHash("Idle");
const int32_t PICK_UP = Animator::StringToHash("PickUp");
// No state or transition in the fixture uses this name, which makes it the trigger that leads
// nowhere.
const int32_t HIGHLIGHT = Animator::StringToHash("LightHighlight");

struct HashCase {
    std::string text;
    int32_t expected;
};

// GoogleTest finds this overload by argument type and uses it to print the case readably when a
// test fails.
void PrintTo(const HashCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "text", c.text, "expected", c.expected);
}

class AnimatorStringToHash : public ::testing::TestWithParam<HashCase> {};

TEST_P(AnimatorStringToHash, IsTheCrcOfTheUtf8Bytes) {
    EXPECT_EQ(Animator::StringToHash(GetParam().text), GetParam().expected);
}

// The expected values exceed the largest int32_t, so the casts turn them into negative numbers
// with the same bits.
INSTANTIATE_TEST_SUITE_P(Cases, AnimatorStringToHash,
                         ::testing::Values(HashCase{"", 0},
                                           // CRC-32 check value 0xCBF43926
                                           HashCase{"123456789", static_cast<int32_t>(0xCBF43926u)},
                                           HashCase{"a", static_cast<int32_t>(0xE8B7BE43u)}));

TEST(AnimatorHashNames, GameNamesAreDistinct) {
    EXPECT_NE(IDLE, PICK_UP);
    EXPECT_NE(Animator::StringToHash("Idle"), Animator::StringToHash("idle"));
}

// An object whose animator bobs it (Idle: y = normalised time, looping over one second), shrinks it
// (PickUp: scale 1 - t over half a second, once) or, on a second layer, spins it.
class AnimatorFixture : public TestSupport::RenderFixture {
protected:
    // The height of 5 is set before the animator is added and differs from anything Idle writes,
    // since Idle keeps y between 0 and 1. A test can therefore tell the restored pose from an
    // animated one.
    AnimatorFixture() : object(Create("Coin")) {
        object.GetTransform().SetLocalPosition({0, 5, 0});
        animator = &object.AddComponent<Animator>();
        auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true, [](Engine::Transform& t, float n) {
            t.SetLocalPosition({t.LocalPosition().x, n, 0});
        });
        auto pickUp =
            std::make_shared<AnimationClip>("PickUp", 0.5f, false, [](Engine::Transform& t, float n) {
                t.SetLocalScale(glm::vec3(1.0f - n));
            });
        // The first state added becomes the default, the one the animator starts in and returns to
        // after Rebind or reactivation.
        animator->AddState("Idle", idle);
        animator->AddState("PickUp", pickUp);
        // The trigger and its target state share a name, so one hash serves for both. No source
        // state is given: the tests reach PickUp from Idle, and Idle from itself.
        animator->AddTransition("PickUp", "PickUp");
        animator->AddTransition("Idle", "Idle");
    }

    float Y() const { return object.GetTransform().LocalPosition().y; }
    float Scale() const { return object.GetTransform().LocalScale().x; }
    Engine::AnimatorStateInfo Info(int layer = 0) const { return animator->GetCurrentStateInfo(layer); }

    Engine::SceneObject& object;
    Animator* animator;
};

TEST_F(AnimatorFixture, StartsInTheFirstStateAndAdvancesInGameTime) {
    EXPECT_TRUE(Info().IsName(IDLE));
    // Sixty ticks make one second of game time, so 15 ticks take the one second Idle clip to 0.25.
    Tick(15);
    EXPECT_NEAR(Info().normalizedTime, 0.25f, 1e-5f);
    EXPECT_NEAR(Y(), 0.25f, 1e-5f);
}

struct PlayCase {
    std::string name;
    float normalizedTime;
    float expectedY;
};

void PrintTo(const PlayCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "normalizedTime", c.normalizedTime, "expectedY",
                             c.expectedY);
}

class AnimatorPlayAtTime : public AnimatorFixture, public ::testing::WithParamInterface<PlayCase> {};

// There is no Tick here, so Play itself must apply the pose. The reported time keeps counting laps
// while the pose wraps: 1.3 is reported as 1.3 but gives y = 0.3, and 1.0 gives y = 0.
TEST_P(AnimatorPlayAtTime, PosesAtOnceAndLoopsWrap) {
    animator->Play(IDLE, 0, GetParam().normalizedTime);
    EXPECT_TRUE(Info().IsName(IDLE));
    EXPECT_FLOAT_EQ(Info().normalizedTime, GetParam().normalizedTime);
    EXPECT_NEAR(Y(), GetParam().expectedY, 1e-5f);
}

// The later ticks show that the NaN does not linger: 0.25 seconds of a half second clip gives 0.5.
TEST_F(AnimatorFixture, PlayAtANonFiniteTimeStartsAtZero) {
    animator->Play(PICK_UP, 0, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.0f);
    Tick(15);
    EXPECT_NEAR(Info().normalizedTime, 0.5f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimatorPlayAtTime,
                         ::testing::Values(PlayCase{"Start", 0.0f, 0.0f}, PlayCase{"Middle", 0.3f, 0.3f},
                                           PlayCase{"SecondLap", 1.3f, 0.3f}, PlayCase{"End", 1.0f, 0.0f}),
                         [](const auto& info) { return info.param.name; });

// Without a time, Play on the running state leaves it at 0.5, while a different state starts from
// 0 and is posed at once, here with scale 1.
TEST_F(AnimatorFixture, PlayWithoutTimeContinuesTheCurrentStateOrStartsAnother) {
    animator->Play(IDLE, 0, 0.5f);
    animator->Play(IDLE);
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.5f);
    animator->Play(PICK_UP);
    EXPECT_TRUE(Info().IsName(PICK_UP));
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(AnimatorFixture, NonLoopingClipHoldsItsLastPose) {
    animator->Play(PICK_UP);
    // One second is two lengths of the clip, so the reported time runs on to 2.0 while the pose is
    // held at the end, where the scale is 1 - 1 = 0.
    Tick(60);
    EXPECT_NEAR(Info().normalizedTime, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

TEST_F(AnimatorFixture, TriggerLeadsToItsStateAtTheNextStepAndIsTaken) {
    animator->Play(IDLE, 0, 0.5f);
    animator->SetTrigger(PICK_UP);
    EXPECT_TRUE(animator->IsTriggerSet(PICK_UP));
    // The step that takes the trigger enters the new state at time 0 without advancing it. The 15
    // ticks that follow then bring it to exactly half.
    Tick();
    EXPECT_TRUE(Info().IsName(PICK_UP));
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.0f);
    EXPECT_FALSE(animator->IsTriggerSet(PICK_UP));
    Tick(15);
    EXPECT_NEAR(Info().normalizedTime, 0.5f, 1e-5f);
}

// Unlike Play without a time, which lets the current state run on, a trigger to the current state
// puts it back to 0.
TEST_F(AnimatorFixture, TriggerToTheCurrentStateRestartsIt) {
    animator->Play(IDLE, 0, 0.5f);
    animator->SetTrigger(IDLE);
    Tick();
    EXPECT_TRUE(Info().IsName(IDLE));
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.0f);
}

TEST_F(AnimatorFixture, ResetTriggerCancelsIt) {
    animator->SetTrigger(PICK_UP);
    animator->ResetTrigger(PICK_UP);
    Tick();
    EXPECT_TRUE(Info().IsName(IDLE));
}

// A trigger is used up by a transition. With none to take it, it stays set after the step.
TEST_F(AnimatorFixture, TriggerWithoutTransitionStaysSet) {
    animator->SetTrigger(HIGHLIGHT);
    Tick();
    EXPECT_TRUE(animator->IsTriggerSet(HIGHLIGHT));
    EXPECT_TRUE(Info().IsName(IDLE));
}

// The position returns to y = 5, not to the y = 0 that Idle would write at time 0, so Rebind
// restores the original pose without sampling the default state. It also clears the pending
// trigger.
TEST_F(AnimatorFixture, RebindRestoresThePoseAndTheDefaultState) {
    animator->Play(PICK_UP, 0, 0.5f);
    animator->SetTrigger(IDLE);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    animator->Rebind();
    EXPECT_EQ(object.GetTransform().LocalPosition(), glm::vec3(0, 5, 0));
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(Info().IsName(IDLE));
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.0f);
    EXPECT_FALSE(animator->IsTriggerSet(IDLE));
}

TEST_F(AnimatorFixture, ReactivationStartsOverInTheDefaultState) {
    animator->Play(PICK_UP, 0, 0.5f);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(Info().IsName(IDLE));
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.0f);
}

// The first call names an unknown state, the second a known state on a layer that does not exist.
// Each logs one warning and leaves Idle at 0.4.
TEST_F(AnimatorFixture, UnknownStateIsLoggedAndIgnored) {
    animator->Play(IDLE, 0, 0.4f);
    Engine::LogCapture log;
    animator->Play(Animator::StringToHash("Missing"));
    animator->Play(PICK_UP, 3);
    EXPECT_EQ(log.Count("could not be found", Engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(Info().IsName(IDLE));
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.4f);
}

// Layer -1 means that the layer is searched for by state. Turn exists on the added layer alone, so
// the base layer keeps playing Idle. A quarter of the turn from 0 to 360 degrees gives 90.
TEST_F(AnimatorFixture, AnyLayerPlayFindsTheLayerWithTheState) {
    const int spin = animator->AddLayer("Spin");
    auto turn = std::make_shared<AnimationClip>("Turn", 2.0f, true);
    turn->SetRotationCurves(
        {Engine::Curve{}, Engine::Curve::Linear(0.0f, 0.0f, 2.0f, 360.0f), Engine::Curve{}});
    const int32_t turnHash = animator->AddState("Turn", turn, spin);
    animator->Play(turnHash, -1, 0.25f);
    EXPECT_TRUE(Info(spin).IsName(turnHash));
    EXPECT_TRUE(Info(0).IsName(IDLE));
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Info(spin).length, 2.0f);
    EXPECT_EQ(Info(7).shortNameHash, 0) << "a missing layer reports nothing";
}

// Sample takes normalised time: 0.5 of a two second clip is second 1, where the line from 0 to 4
// gives y = 2. The empty curves leave x = 7 and z = 9 alone. At 5.0 the time is held at the end,
// so y = 4.
TEST(AnimationClip, KeyframedCurvesPoseOnlyTheirAxes) {
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime(platform);
    runtime.Scenes().AddToBuild({"Test", {}, 0});
    runtime.Scenes().OpenFirstScene();
    auto& object = runtime.Scenes().ActiveScene().CreateObject("Buoy");
    object.GetTransform().SetLocalPosition({7, 1, 9});

    AnimationClip bob("Bob", 2.0f, false);
    bob.SetPositionCurves({Engine::Curve{}, Engine::Curve::Linear(0.0f, 0.0f, 2.0f, 4.0f), Engine::Curve{}});
    bob.SetScaleCurves({Engine::Curve::Constant(0, 2, 3.0f), Engine::Curve::Constant(0, 2, 3.0f),
                        Engine::Curve::Constant(0, 2, 3.0f)});
    bob.Sample(object.GetTransform(), 0.5f);
    EXPECT_EQ(object.GetTransform().LocalPosition(), glm::vec3(7, 2, 9));
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(3.0f));
    bob.Sample(object.GetTransform(), 5.0f);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, 4.0f) << "a clip that does not loop clamps";
}

} // namespace
