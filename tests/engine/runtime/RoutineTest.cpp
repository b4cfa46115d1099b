/*
 * Tests coroutines that a component starts and the runtime's scheduler resumes: when each kind of
 * wait ends, and what stops a routine. The host component offers small routines that log as they
 * go, and its own Update logs too, so the order of entries shows where in a frame a routine was
 * resumed. A routine runs inside StartRoutine up to its first wait; frames driven by the test
 * carry it on from there. The scheduler's count shows whether finished or stopped routines have
 * really left it.
 */
#include "tests/support/HeadlessWorld.h"

#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Component.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Host : Engine::Component {
    std::vector<std::string> log;

    Engine::Routine Steps() {
        log.push_back("first");
        co_await Engine::NextFrame{};
        log.push_back("second");
        co_await Engine::WaitForSeconds{0.5f};
        log.push_back("after scaled wait");
    }
    Engine::Routine Realtime() {
        co_await Engine::WaitForSecondsRealtime{0.5f};
        log.push_back("after realtime wait");
    }
    // Both the routine and its condition keep a reference, so the flag must outlive the routine.
    Engine::Routine Until(const bool& flag) {
        co_await Engine::WaitUntil{[&flag] { return flag; }};
        log.push_back("condition met");
    }
    Engine::Routine Forever() {
        for (;;) {
            co_await Engine::NextFrame{};
            log.push_back("tick");
        }
    }

    // A local whose destructor stops another routine, as a scope guard might.
    struct StopsOnRelease {
        Host& host;
        // A reference to the id, read only when the guard is destroyed, so the other routine may
        // be started after this one.
        Engine::RoutineId& other;
        ~StopsOnRelease() { host.StopRoutine(other); }
    };
    Engine::Routine StoppingAnotherOnRelease(Engine::RoutineId& other) {
        const StopsOnRelease guard{*this, other};
        for (;;)
            co_await Engine::NextFrame{};
    }

protected:
    void Update() override { log.push_back("update"); }
};

class RoutineTest : public ::testing::Test {
protected:
    TestSupport::HeadlessWorld t;
    // Declared after the world, which has to exist to create it and which owns it.
    Host& host = t.Create("Host").AddComponent<Host>();
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndNextFrameResumesAfterUpdate) {
    host.StartRoutine(host.Steps());
    EXPECT_EQ(host.log, std::vector<std::string>{"first"});
    t.Frames(1);
    EXPECT_EQ(host.log, (std::vector<std::string>{"first", "update", "second"}));
    // The wait began at the end of the first frame, so 29 more make 29/60 = 0.483 s and the
    // thirtieth reaches 0.5 s.
    t.Frames(29);
    EXPECT_EQ(host.log.back(), "update") << "0.483 s is not yet 0.5 s";
    t.Frames(1);
    EXPECT_EQ(host.log.back(), "after scaled wait");
    EXPECT_EQ(t.runtime.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroWhileRealtimeWaitsGoOn) {
    host.StartRoutine(host.Steps());
    host.StartRoutine(host.Realtime());
    // Takes Steps past its NextFrame, so it is inside the scaled wait when time stops.
    t.Frames(1);
    Engine::Time::SetTimeScale(0.0f);
    t.Frames(60);
    const auto count = [&](const std::string& s) { return std::count(host.log.begin(), host.log.end(), s); };
    EXPECT_EQ(count("after realtime wait"), 1);
    EXPECT_EQ(count("after scaled wait"), 0);
    Engine::Time::SetTimeScale(1.0f);
    // 31 frames are 0.517 s, one frame more than the wait needs; the paused second counted for
    // nothing.
    t.Frames(31);
    EXPECT_EQ(count("after scaled wait"), 1);
}

TEST_F(RoutineTest, WaitUntilChecksFromTheNextFrame) {
    bool flag = true;
    host.StartRoutine(host.Until(flag));
    // The flag is already true, yet the wait does not end inside StartRoutine.
    EXPECT_TRUE(host.log.empty());
    t.Frames(1);
    EXPECT_EQ(host.log.back(), "condition met");
}

TEST(RoutineStopTest, RoutinesStopWithTheirHost) {
    struct Case {
        const char* name;
        void (*act)(Host&);
    };
    const Case cases[] = {
        {"deactivated", [](Host& h) { h.GetSceneObject().SetActive(false); }},
        {"destroyed", [](Host& h) { Engine::Destroy(h.GetSceneObject()); }},
        {"stopped by id", [](Host& h) { h.StopAllRoutines(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::HeadlessWorld rt;
        Host& h = rt.Create("H").AddComponent<Host>();
        h.StartRoutine(h.Forever());
        rt.Frames(2);
        // Starting only reached the first wait, so two frames give two ticks.
        EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "tick"), 2);
        c.act(h);
        // A destroyed host goes at the end of a frame, so one must pass before the count is read.
        // The host reference may be dangling after it.
        rt.Frames(1);
        EXPECT_EQ(rt.runtime.Routines().Count(), 0u);
    }
}

TEST_F(RoutineTest, ReactivatedHostDoesNotResumeOldRoutines) {
    host.StartRoutine(host.Forever());
    host.GetSceneObject().SetActive(false);
    host.GetSceneObject().SetActive(true);
    host.log.clear();
    t.Frames(2);
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "tick"), 0);
}

TEST_F(RoutineTest, AFrameWhoseLocalsStopOtherRoutinesWhenFreedTakesThemAlongOnce) {
    Engine::RoutineId first = 0;
    Engine::RoutineId second = 0;
    Engine::RoutineId forever = host.StartRoutine(host.Forever());
    // The id of the second routine is still 0 here; the guard sees the real one later through its
    // reference.
    first = host.StartRoutine(host.StoppingAnotherOnRelease(second));
    second = host.StartRoutine(host.StoppingAnotherOnRelease(forever));
    t.Frames(1);
    // Stopping the first frees its frame, whose guard stops the second, whose guard stops Forever.
    // The scheduler is thus called again while it is still removing a routine, and must neither
    // skip one nor free one twice.
    host.StopRoutine(first);
    EXPECT_EQ(t.runtime.Routines().Count(), 0u) << "each freed frame stopped the next";
    t.Frames(2);
    // A Forever still alive would have logged "tick" after the host's update.
    EXPECT_EQ(host.log.back(), "update");
}

} // namespace
