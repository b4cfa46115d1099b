/*
 * Tests the pacer that tells a frame loop until when to wait. The clock is passed in as a plain
 * time point, so the tests feed it made-up frame ends and sleep nowhere. A pacer remembers its
 * grid of deadlines between calls, so the calls of a test build on one another and their order
 * matters.
 */
#include "engine/runtime/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using Engine::FramePacer;
using std::chrono::microseconds;

// Microseconds since an arbitrary start, as the pacer's clock.
FramePacer::Clock::time_point At(double us) {
    // The cast cuts off fractions of a clock tick, so the comparisons allow one microsecond.
    return FramePacer::Clock::time_point(std::chrono::duration_cast<FramePacer::Clock::duration>(
        std::chrono::duration<double, std::micro>(us)));
}

double Us(FramePacer::Clock::time_point t) {
    return std::chrono::duration<double, std::micro>(t.time_since_epoch()).count();
}

constexpr double PERIOD = 1e6 / 60.0;

TEST(FramePacer, DeadlinesFollowTheEndsOfFrames) {
    struct Step {
        const char* what;
        double frameEnd;
        double deadline;
    };
    // Times in microseconds, frames at 60 per second.
    const std::vector<Step> steps = {
        {"the first frame starts the grid", 1000.0, 1000.0 + PERIOD},
        {"a quick frame waits for the grid", 1000.0 + PERIOD + 2000.0, 1000.0 + 2 * PERIOD},
        {"half a frame late: no wait, the grid stays", 1000.0 + 2.5 * PERIOD, 1000.0 + 3 * PERIOD},
        {"back on time", 1000.0 + 3.2 * PERIOD, 1000.0 + 4 * PERIOD},
        {"a stall of three frames: a new grid from now", 1000.0 + 7.5 * PERIOD, 1000.0 + 7.5 * PERIOD},
        {"the new grid", 1000.0 + 7.6 * PERIOD, 1000.0 + 8.5 * PERIOD},
    };
    // One pacer takes the steps in turn. After the stall the deadline equals the frame's own end,
    // so there is no wait, and the next one lies a period later, at 8.5.
    FramePacer pacer;
    for (const Step& step : steps)
        EXPECT_NEAR(Us(pacer.NextDeadline(At(step.frameEnd), 60)), step.deadline, 1.0) << step.what;
}

TEST(FramePacer, LongRunsDoNotDrift) {
    FramePacer pacer;
    const double start = 5000.0;
    FramePacer::Clock::time_point deadline = pacer.NextDeadline(At(start), 60);
    // Each frame wakes 300 us after its deadline (a sleep that oversleeps) and works 4 ms.
    for (int frame = 1; frame < 36000; ++frame)
        deadline = pacer.NextDeadline(deadline + microseconds(4300), 60);
    // The first call gives start plus one period and the 35999 in the loop add one each; the 300
    // us overslept per frame must not pile up.
    EXPECT_NEAR(Us(deadline), start + 36000 * PERIOD, 1.0) << "ten minutes later, still on the grid";
}

TEST(FramePacer, ANewRateStartsANewGrid) {
    FramePacer pacer;
    (void)pacer.NextDeadline(At(0.0), 60);
    EXPECT_NEAR(Us(pacer.NextDeadline(At(PERIOD + 100.0), 30)), PERIOD + 100.0 + 1e6 / 30.0, 1.0);
    // This frame ends right on its deadline and gets the following grid line, not the same one
    // again.
    EXPECT_NEAR(Us(pacer.NextDeadline(At(PERIOD + 100.0 + 1e6 / 30.0), 30)), PERIOD + 100.0 + 2e6 / 30.0,
                1.0);
}

} // namespace
