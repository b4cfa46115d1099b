/*
 * Tests how a frame's length turns into physics steps and clock values, and what a runtime leaves
 * behind when it goes. Each test drives a headless world by hand with frames of chosen length, so
 * no real time passes in the results. Time is read through static functions, which is why a fresh
 * world has to reset what the last one set.
 */
#include "tests/support/HeadlessWorld.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Component.h"

#include <gtest/gtest.h>

namespace {

struct StepCounter : Engine::Component {
    int steps = 0;
    int updates = 0;
    float stepDelta = 0.0f;

protected:
    void FixedUpdate() override {
        steps++;
        // Read inside the hook because the frame time holds the fixed step only there.
        stepDelta = Engine::Time::DeltaTime();
    }
    void Update() override { updates++; }
};

TEST(FrameLoopTest, PhysicsStepsFollowScaledTime) {
    struct Case {
        const char* name;
        float timeScale;
        int frames;
        float frameSeconds;
        int expectedSteps;
    };
    // Steps are scaled time divided by 0.02 s: 1 s gives 50, half speed 25, double speed 100. The
    // last case would take 100 steps for its 2 s, but the cap leaves 16, which cover 0.32 s.
    const Case cases[] = {
        {"one second of 1/60 s frames", 1.0f, 60, 1.0f / 60.0f, 50},
        {"one second of 1/30 s frames", 1.0f, 30, 1.0f / 30.0f, 50},
        {"half speed", 0.5f, 60, 1.0f / 60.0f, 25},
        {"double speed takes more steps, not longer ones", 2.0f, 60, 1.0f / 60.0f, 100},
        {"paused", 0.0f, 60, 1.0f / 60.0f, 0},
        {"a long frame is capped at the maximum frame time", 1.0f, 1, 2.0f, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::HeadlessWorld t;
        auto& counter = t.Create("Counter").AddComponent<StepCounter>();
        // An empty frame at normal speed comes first. It takes no physics step but does run
        // Update, hence the extra one in the expected updates.
        t.Frames(1, 0.0f);
        Engine::Time::SetTimeScale(c.timeScale);
        t.Frames(c.frames, c.frameSeconds);
        EXPECT_EQ(counter.steps, c.expectedSteps);
        EXPECT_EQ(counter.updates, c.frames + 1);
        if (c.expectedSteps > 0) {
            EXPECT_FLOAT_EQ(counter.stepDelta, 0.02f) << "inside a step the frame time is the fixed step";
        }
    }
}

TEST(FrameLoopTest, TimeCountsScaledAndUnscaled) {
    TestSupport::HeadlessWorld t;
    Engine::Time::SetTimeScale(0.5f);
    t.Frames(60);
    // Sixty frames of the default 1/60 s make one unscaled second and half a scaled one.
    EXPECT_NEAR(Engine::Time::TimeSinceStart(), 0.5f, 1e-4f);
    EXPECT_NEAR(Engine::Time::UnscaledTime(), 1.0f, 1e-4f);
    EXPECT_NEAR(Engine::Time::RealtimeSinceStartup(), 1.0f, 1e-4f);
    EXPECT_NEAR(Engine::Time::DeltaTime(), 0.5f / 60.0f, 1e-6f);
    EXPECT_EQ(Engine::Time::FrameCount(), 60);
}

TEST(FrameLoopTest, FreshRuntimeStartsClean) {
    {
        TestSupport::HeadlessWorld t;
        // Leaves a paused clock and ten counted frames behind; neither may reach the next world.
        Engine::Time::SetTimeScale(0.0f);
        t.Frames(10);
    }
    TestSupport::HeadlessWorld t;
    EXPECT_EQ(Engine::Time::FrameCount(), 0);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(t.runtime.ObjectCount(), 0u);
}

TEST(FrameLoopTest, ShutdownHooksRunOnceWhenTheRuntimeGoes) {
    int resets = 0;
    {
        TestSupport::HeadlessWorld t;
        Engine::Runtime::AddShutdownHook([&] { resets++; });
    }
    EXPECT_EQ(resets, 1);
    { TestSupport::HeadlessWorld t; }
    // A second runtime has come and gone, and the hook booked with the first one did not run
    // again.
    EXPECT_EQ(resets, 1);
}

TEST(FrameLoopTest, ApplicationFocusReachesLiveComponents) {
    struct FocusProbe : Engine::Component {
        std::vector<bool> calls;

    protected:
        void OnApplicationFocus(bool hasFocus) override { calls.push_back(hasFocus); }
    };
    TestSupport::HeadlessWorld t;
    auto& live = t.Create("Live").AddComponent<FocusProbe>();
    auto& off = t.Create("Off").AddComponent<FocusProbe>();
    off.GetSceneObject().SetActive(false);
    t.runtime.SetApplicationFocus(false);
    EXPECT_EQ(live.calls, std::vector<bool>{false});
    EXPECT_TRUE(off.calls.empty());
}

} // namespace
