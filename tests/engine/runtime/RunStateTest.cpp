/*
 * Tests per-type global state that lives as long as one run of the runtime. The first use within a
 * run books a reset, which happens when the world goes out of scope; use without a runtime books
 * none. Plain types lose their value and what they hold, while a type with OnRunEnd has that
 * called instead or as well. The state outlives the tests, so some compare counts taken before and
 * after.
 */
#include "engine/runtime/RunState.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct Counter {
    int value = 0;
    std::shared_ptr<int> held;
};

Counter& State() {
    return Engine::RunState<Counter>();
}

TEST(RunState, BelongsToTheRunThatUsedItAndOutlivesNoOther) {
    State().value = 7; // no runtime: nothing books a reset
    auto held = std::make_shared<int>(1);
    {
        TestSupport::HeadlessWorld run;
        // The value set before the run is still there, and this use books the reset that clears it
        // at the end of the block.
        EXPECT_EQ(State().value, 7);
        State().held = held;
        State().value = 3;
    }
    EXPECT_EQ(State().value, 0);
    EXPECT_EQ(held.use_count(), 1) << "the old state let go of what it held";
    // Two rounds, because a reset booked once per process would clear the first run and let the 5
    // reach the second.
    for (int run = 0; run < 2; ++run) {
        TestSupport::HeadlessWorld next;
        EXPECT_EQ(State().value, 0) << "run " << run;
        State().value = 5;
    }
    EXPECT_EQ(State().value, 0) << "each run books its own reset";
}

// Shared with other threads through its lock, so it cannot be replaced and resets itself.
struct Locked {
    // A mutex can be neither copied nor moved, so assigning a fresh value to the state is
    // impossible.
    std::mutex mutex;
    int value = 0;
    int runEnds = 0;
    void OnRunEnd() {
        std::lock_guard lock(mutex);
        value = 0;
        ++runEnds;
    }
};

struct Late {
    int value = 0;
};

// Its end-of-run step touches a state that was booked after it, and so was reset before it.
struct Early {
    int value = 0;
    void OnRunEnd() { Engine::RunState<Late>().value = 9; }
};

TEST(RunState, AStateTouchedByAnotherStatesEndOfRunIsResetBeforeTheNextRun) {
    {
        TestSupport::HeadlessWorld run;
        // The order matters: Early is booked first and reset last, so its OnRunEnd writes 9 into
        // Late after Late was cleared. That late write must be cleared as well.
        Engine::RunState<Early>().value = 1;
        Engine::RunState<Late>().value = 1;
    }
    EXPECT_EQ(Engine::RunState<Late>().value, 0);
    TestSupport::HeadlessWorld next;
    EXPECT_EQ(Engine::RunState<Late>().value, 0) << "nothing of the last run reaches the next one";
}

TEST(RunState, AStateThatCannotBeReplacedResetsInPlaceOncePerRun) {
    Locked& locked = Engine::RunState<Locked>();
    // The counter is not cleared with the value, so only its growth during this test counts.
    const int endsBefore = locked.runEnds;
    for (int run = 1; run <= 2; ++run) {
        TestSupport::HeadlessWorld runtime;
        // The address must stay the same, since other threads may hold a reference to the state
        // and its lock.
        EXPECT_EQ(&Engine::RunState<Locked>(), &locked) << "run " << run;
        EXPECT_EQ(locked.value, 0) << "run " << run;
        locked.value = 9;
        Engine::RunState<Locked>(); // a second use in the same run books nothing more
    }
    EXPECT_EQ(locked.value, 0);
    EXPECT_EQ(locked.runEnds - endsBefore, 2);
}

// Kept outside the state so that it can be read without using the state, which could book another
// reset.
std::atomic<int> offThreadRunEnds{0};

struct FirstUsedOffTheMainThread {
    void OnRunEnd() { offThreadRunEnds++; }
};

TEST(RunState, ThreadsThatFirstUseItTogetherBookOneReset) {
    const int endsBefore = offThreadRunEnds.load();
    {
        TestSupport::HeadlessWorld runtime;
        std::vector<std::thread> threads;
        for (int i = 0; i < 8; ++i)
            threads.emplace_back([] { Engine::RunState<FirstUsedOffTheMainThread>(); });
        // The threads must be done before the runtime goes at the end of the block, so their uses
        // fall within the run.
        for (std::thread& t : threads)
            t.join();
    }
    EXPECT_EQ(offThreadRunEnds.load() - endsBefore, 1);
}

} // namespace
