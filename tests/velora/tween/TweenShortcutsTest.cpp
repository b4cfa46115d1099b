#include "TweenFixture.h"

#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"
#include "tests/support/PrintFields.h"
#include "velora/tween/TweenCase.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using TestSupport::TweenFixture;
using Velora::Tween;
using Velora::TweenCase;
using Velora::UpdateMethod;

// --- delayed calls ------------------------------------------------------------------------------------

struct DelayedCallCase {
    std::string name;
    float delay;
    bool unscaled;
    float timeScale;
    bool returnsCase;
    std::vector<int> callsAfterEachFrame;
};

void PrintTo(const DelayedCallCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "delay", c.delay, "unscaled", c.unscaled, "timeScale",
                             c.timeScale, "returnsCase", c.returnsCase, "callsAfterEachFrame",
                             c.callsAfterEachFrame);
}

class DelayedCall : public TweenFixture, public ::testing::WithParamInterface<DelayedCallCase> {};

TEST_P(DelayedCall, CallsBackOnceItsDelayHasPassed) {
    const DelayedCallCase& c = GetParam();
    Engine::Time::SetTimeScale(c.timeScale);
    int calls = 0;
    auto tween = Tween::DelayedCall(
        c.delay, [&] { calls++; }, c.unscaled);
    EXPECT_EQ(tween != nullptr, c.returnsCase);
    EXPECT_EQ(calls, c.returnsCase ? 0 : 1);
    for (int expected : c.callsAfterEachFrame) {
        Tick();
        EXPECT_EQ(calls, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Delays, DelayedCall,
    ::testing::Values(DelayedCallCase{"NoDelay", 0.0f, false, 1.0f, false, {1, 1}},
                      DelayedCallCase{"NegativeDelay", -1.0f, false, 1.0f, false, {1}},
                      DelayedCallCase{"HalfSecond", 0.5f, false, 1.0f, true, {0, 1, 1}},
                      DelayedCallCase{"SlowMotion", 0.5f, false, 0.5f, true, {0, 0, 0, 1}},
                      DelayedCallCase{"PausedGame", 0.5f, false, 0.0f, true, {0, 0, 0, 0}},
                      DelayedCallCase{"UnscaledWhilePaused", 0.5f, true, 0.0f, true, {0, 1}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweenFixture, ADelayedCallWithoutCallbackStillRuns) {
    auto tween = Tween::DelayedCall(0.25f, nullptr);
    Tick();
    EXPECT_TRUE(tween->IsCompleted());
    EXPECT_EQ(Tween::DelayedCall(0.0f, nullptr), nullptr);
}

TEST_F(TweenFixture, ADelayedCallInThePhysicsPhaseCountsPhysicsSteps) {
    Engine::Time::SetFixedDeltaTime(0.125f);
    int calls = 0;
    Tween::DelayedCall(
        0.5f, [&] { calls++; }, false, UpdateMethod::FixedUpdate);
    Tick(0.25f);
    Tick(0.125f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tween::FixedUpdateFramesCount(), 3);
    Tick(0.125f);
    EXPECT_EQ(calls, 1);
}

// --- values -------------------------------------------------------------------------------------------

TEST_F(TweenFixture, DoFloatReportsEveryStepAndFinallyTheExactResult) {
    std::vector<float> values;
    Tween::DoFloat(
        1.0f, 0.3f, 1.0f, [&](float v) { values.push_back(v); }, 0.25f);
    Ticks(6);
    ASSERT_EQ(values.size(), 5u);
    EXPECT_FLOAT_EQ(values[0], 0.825f);
    EXPECT_FLOAT_EQ(values[1], 0.65f);
    EXPECT_FLOAT_EQ(values[2], 0.475f);
    // The last step reports the eased value and then the result itself.
    EXPECT_FLOAT_EQ(values[3], 0.3f);
    EXPECT_EQ(values[4], 0.3f);
}

TEST_F(TweenFixture, DoColorEasesEveryChannel) {
    std::vector<Engine::Color> values;
    Tween::DoColor({0.0f, 1.0f, 0.2f, 1.0f}, {1.0f, 0.0f, 0.6f, 0.0f}, 0.5f,
                   [&](const Engine::Color& c) { values.push_back(c); });
    Ticks(2);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_FLOAT_EQ(values[0].x, 0.5f);
    EXPECT_FLOAT_EQ(values[0].y, 0.5f);
    EXPECT_FLOAT_EQ(values[0].z, 0.4f);
    EXPECT_FLOAT_EQ(values[0].w, 0.5f);
    EXPECT_EQ(values[2], Engine::Color(1.0f, 0.0f, 0.6f, 0.0f));
}

// --- waiting ------------------------------------------------------------------------------------------

struct ConditionCase {
    std::string name;
    bool complete;
    int completions;
};

void PrintTo(const ConditionCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "complete", c.complete, "completions", c.completions);
}

class WaitForCondition : public TweenFixture, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(WaitForCondition, AsksEveryStepUntilTheCallbackEndsIt) {
    int asked = 0;
    int completed = 0;
    auto tween = Tween::DoWaitForCondition([&](TweenCase& self) {
        if (++asked < 3)
            return;
        if (GetParam().complete)
            self.Complete();
        else
            self.Kill();
    });
    tween->OnComplete([&] { completed++; });
    EXPECT_EQ(tween->Duration(), std::numeric_limits<float>::max());

    Ticks(5);

    EXPECT_EQ(asked, 3);
    EXPECT_EQ(completed, GetParam().completions);
    EXPECT_EQ(tween->ActiveID(), -1);
}

INSTANTIATE_TEST_SUITE_P(Endings, WaitForCondition,
                         ::testing::Values(ConditionCase{"Complete", true, 1},
                                           ConditionCase{"Kill", false, 0}),
                         [](const auto& info) { return info.param.name; });

struct NextFrameCase {
    std::string name;
    UpdateMethod phase;
    int framesOffset;
};

void PrintTo(const NextFrameCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "phase", c.phase, "framesOffset", c.framesOffset);
}

class NextFrame : public TweenFixture, public ::testing::WithParamInterface<NextFrameCase> {};

TEST_P(NextFrame, CallsBackAfterTheGivenNumberOfPassesOfItsPhase) {
    const NextFrameCase& c = GetParam();
    int calls = 0;
    ASSERT_NE(Tween::NextFrame([&] { calls++; }, c.framesOffset, false, c.phase), nullptr);
    // One frame of 0.02 s holds exactly one pass of each phase.
    for (int frame = 1; frame <= c.framesOffset + 1; ++frame) {
        Tick(0.02f);
        EXPECT_EQ(calls, frame >= c.framesOffset ? 1 : 0) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, NextFrame,
                         ::testing::Values(NextFrameCase{"Update", UpdateMethod::Update, 1},
                                           NextFrameCase{"UpdateThree", UpdateMethod::Update, 3},
                                           NextFrameCase{"Fixed", UpdateMethod::FixedUpdate, 1},
                                           NextFrameCase{"FixedTwo", UpdateMethod::FixedUpdate, 2},
                                           NextFrameCase{"Late", UpdateMethod::LateUpdate, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TweenFixture, NextFrameStartedDuringAPassWaitsForTheNextPass) {
    int calls = 0;
    Tween::DelayedCall(0.25f, [&] { Tween::NextFrame([&] { calls++; }); });
    Tick();
    EXPECT_EQ(calls, 0);
    Tick();
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenFixture, NextFrameInAnUnknownPhaseStartsNothing) {
    EXPECT_EQ(Tween::NextFrame([] {}, 1, false, static_cast<UpdateMethod>(3)), nullptr);
    EXPECT_EQ(Tween::TweensCount(UpdateMethod::Update), 0);
}

// --- routines -----------------------------------------------------------------------------------------

Engine::Routine CountFrames(int& steps) {
    for (;;) {
        steps++;
        co_await Engine::NextFrame{};
    }
}

TEST_F(TweenFixture, CoroutinesRunOnTheRunnerUntilStopped) {
    int steps = 0;
    const Engine::RoutineId id = Tween::InvokeCoroutine(CountFrames(steps));
    EXPECT_NE(id, 0u);
    EXPECT_EQ(steps, 1);
    Ticks(2);
    EXPECT_EQ(steps, 3);
    Tween::StopCustomCoroutine(id);
    Ticks(2);
    EXPECT_EQ(steps, 3);
}

TEST_F(TweenFixture, DestroyObjectStopsTheRunnersCoroutines) {
    int steps = 0;
    Tween::InvokeCoroutine(CountFrames(steps));
    Tween::DestroyObject();
    Ticks(2);
    EXPECT_EQ(steps, 1);
}

TEST(TweenRoutines, WithoutARunnerACoroutineIsRefused) {
    Engine::LogCapture logs;
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime(platform);
    int steps = 0;
    EXPECT_EQ(Tween::InvokeCoroutine(CountFrames(steps)), 0u);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(logs.Count("[Tween]: InvokeCoroutine was called before the tween module was initialised.",
                         Engine::LogLevel::Error),
              1u);
}

} // namespace
