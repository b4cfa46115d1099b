/*
 * Feeds scripted pointer sequences to a PrimaryPointerFilter and checks, after each event, both
 * the action it returns and whether a primary pointer is still held. The events of a case form one
 * history: the same Down is a Press while nothing is held and an Ignore while another finger is.
 */
#include "engine/input/PrimaryPointerFilter.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Type = Engine::PointerEvent::Type;
using Action = Engine::PrimaryPointerFilter::Action;

// One event, what it means, and whether a primary pointer is down after it.
struct Step {
    Engine::PointerEvent event;
    Action action;
    bool down;
};

struct FilterCase {
    const char* name;
    std::vector<Step> steps;
};

// Carries id 0, the same as Finger(type, 0), so only the last field tells the two apart. The case
// with the made-up mouse depends on that clash of ids.
Engine::PointerEvent Mouse(Type type) {
    return {type, {0.0f, 0.0f}, 0, false};
}
Engine::PointerEvent Finger(Type type, int id) {
    return {type, {0.0f, 0.0f}, id, true};
}

TEST(PrimaryPointerFilterTest, FollowsOnlyTheFirstPointerDown) {
    const FilterCase cases[] = {
        {"a second finger is ignored until the first lifts",
         {{Finger(Type::Down, 1), Action::Press, true},
          {Finger(Type::Down, 2), Action::Ignore, true},
          {Finger(Type::Move, 2), Action::Ignore, true},
          {Finger(Type::Up, 2), Action::Ignore, true},
          {Finger(Type::Move, 1), Action::Move, true},
          {Finger(Type::Up, 1), Action::Release, false},
          {Finger(Type::Down, 2), Action::Press, true}}},
        {"the mouse made up from a primary touch is ignored",
         {{Finger(Type::Down, 0), Action::Press, true},
          {Mouse(Type::Down), Action::Ignore, true},
          {Mouse(Type::Move), Action::Ignore, true},
          {Mouse(Type::Up), Action::Ignore, true},
          {Finger(Type::Up, 0), Action::Release, false}}},
        {"a hovering mouse moves, a hovering touch does not",
         {{Mouse(Type::Move), Action::Move, false}, {Finger(Type::Move, 3), Action::Ignore, false}}},
        {"a release without a press is ignored", {{Mouse(Type::Up), Action::Ignore, false}}},
    };
    for (const FilterCase& c : cases) {
        // Each case needs its own filter: the first case ends with finger 2 held, which would turn
        // the next case's opening Press into an Ignore.
        Engine::PrimaryPointerFilter filter;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_EQ(filter.Apply(c.steps[i].event), c.steps[i].action) << c.name << ", step " << i;
            EXPECT_EQ(filter.HasPrimary(), c.steps[i].down) << c.name << ", step " << i;
        }
    }
}

} // namespace
