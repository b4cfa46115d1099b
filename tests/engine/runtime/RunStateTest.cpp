#include "engine/runtime/RunState.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>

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
        EXPECT_EQ(State().value, 7);
        State().held = held;
        State().value = 3;
    }
    EXPECT_EQ(State().value, 0);
    EXPECT_EQ(held.use_count(), 1) << "the old state let go of what it held";
    for (int run = 0; run < 2; ++run) {
        TestSupport::HeadlessWorld next;
        EXPECT_EQ(State().value, 0) << "run " << run;
        State().value = 5;
    }
    EXPECT_EQ(State().value, 0) << "each run books its own reset";
}

} // namespace
