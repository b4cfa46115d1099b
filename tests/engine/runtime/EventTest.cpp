/*
 * Checks an event's handler list: the order handlers run in, what a change made during a raise
 * does, when a removed handler's captures are freed, and how changes and raises from several
 * threads mix. Handlers write to locals they capture by reference, so the outcome is read from a
 * list, a counter or a weak pointer. The threaded tests join their threads before they read
 * totals.
 */
#include "engine/runtime/Event.h"

#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

TEST(EventTest, RaiseCallsHandlersInOrderWithArguments) {
    Engine::Event<int> e;
    std::vector<int> seen;
    e.Add([&](int v) { seen.push_back(v); });
    const auto second = e.Add([&](int v) { seen.push_back(v * 10); });
    e.Raise(3);
    EXPECT_EQ(seen, (std::vector<int>{3, 30}));
    EXPECT_TRUE(e.Remove(second));
    EXPECT_FALSE(e.Remove(second));
    e.Raise(4);
    EXPECT_EQ(seen, (std::vector<int>{3, 30, 4}));
}

TEST(EventTest, ChangesDuringARaiseApplyFromTheNextRaise) {
    Engine::Event<> e;
    std::vector<std::string> seen;
    // Declared ahead of Add because the handler needs its own id, which exists only once Add has
    // returned; the capture by reference reads it at raise time.
    Engine::HandlerId self = 0;
    self = e.Add([&] {
        seen.push_back("self-removing");
        e.Remove(self);
        e.Add([&] { seen.push_back("added during raise"); });
    });
    e.Add([&] { seen.push_back("second"); });
    e.Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"self-removing", "second"}));
    seen.clear();
    e.Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"second", "added during raise"}));
}

TEST(EventTest, ARemovedHandlerLetsGoOfWhatItHoldsOnceNoRaiseWalksIt) {
    Engine::Event<> e;
    auto held = std::make_shared<int>(7);
    const std::weak_ptr<int> heldWatch = held;
    Engine::HandlerId self = 0;
    self = e.Add([&e, &self, held] {
        e.Remove(self);
        EXPECT_EQ(*held, 7) << "the raise under way still walks the list it began with";
    });
    // Drops the test's own reference, so the handler's copy is the last one that can keep the
    // value alive.
    held.reset();
    e.Raise();
    EXPECT_TRUE(heldWatch.expired()) << "released when the raise was over";

    auto kept = std::make_shared<int>(1);
    const std::weak_ptr<int> keptWatch = kept;
    const Engine::HandlerId id = e.Add([kept] {});
    kept.reset();
    // Changes the list 200 times around the handler that stays; an old list left behind would
    // still hold a copy of that handler and its pointer.
    for (int i = 0; i < 100; ++i)
        e.Remove(e.Add([] {}));
    EXPECT_FALSE(keptWatch.expired()) << "still added";
    e.Remove(id);
    EXPECT_TRUE(keptWatch.expired()) << "no replaced list keeps it";
}

TEST(EventTest, ConcurrentAddsAreNotLost) {
    Engine::Event<> e;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i)
                e.Add([&] { calls++; });
        });
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(e.Count(), 1000u);
    e.Raise();
    EXPECT_EQ(calls.load(), 1000);
}

TEST(EventTest, RaisesWhileOtherThreadsChangeTheHandlersWalkWholeLists) {
    Engine::Event<> e;
    std::atomic<int> calls{0};
    e.Add([&] { calls++; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 300; ++i)
                e.Remove(e.Add([held = std::make_shared<int>(i), &calls] { calls += *held >= 0 ? 1 : 0; }));
        });
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 300; ++i)
                e.Raise();
        });
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(e.Count(), 1u);
    // Two threads raise 300 times each, so the lasting handler alone gives 600; the short-lived
    // ones may add more.
    EXPECT_GE(calls.load(), 600) << "the first handler ran in every raise";
}

} // namespace
