/*
 * Checks how the pointer turns platform events into per-frame flags for pressed, held and
 * released, plus a position. Each case is a list of frames: the test queues a frame's events on
 * the headless platform, ticks the runtime once and compares the pointer's four answers. One
 * primary pointer is followed at a time, and events that do not fit into the current frame wait
 * for a later one. The last test drives a pointer directly, without a runtime.
 */
#include "engine/input/Pointer.h"

#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Type = Engine::PointerEvent::Type;

// What the platform delivers before one frame, and what the pointer says during it.
struct Frame {
    // Queued in this order before a single tick. An empty list is a frame without input, which is
    // how a case shows flags dropping or a waiting press coming through.
    std::vector<Engine::PointerEvent> events;
    bool wentDown;
    bool held;
    bool released;
    glm::vec2 position;
};

struct PointerCase {
    const char* name;
    std::vector<Frame> frames;
};

void PrintTo(const PointerCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "frames", c.frames);
}

// Uses id 0, as a finger may too, so the last field is what tells the two apart.
Engine::PointerEvent Mouse(Type type, glm::vec2 at) {
    return {type, at, 0, false};
}
Engine::PointerEvent Finger(Type type, glm::vec2 at, int id) {
    return {type, at, id, true};
}

// Three different points, so the expected position also reveals which event was the last to be
// applied.
const glm::vec2 A(10, 20);
const glm::vec2 B(30, 40);
const glm::vec2 C(50, 60);

class PointerFramesTest : public ::testing::TestWithParam<PointerCase> {
protected:
    PointerFramesTest() {
        runtime.Scenes().AddToBuild({"Test", {}, 0});
        runtime.Scenes().OpenFirstScene();
    }

    // Has to be declared before the runtime, which is built from it: members are constructed in
    // this order and destroyed in reverse.
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime{platform};
};

TEST_P(PointerFramesTest, FlagsFollowThePrimaryPointer) {
    const PointerCase& c = GetParam();
    for (size_t i = 0; i < c.frames.size(); ++i) {
        const Frame& f = c.frames[i];
        // Goes through the platform's own calls instead of handing events to the pointer, so the
        // path through the runtime is tested as well.
        for (const Engine::PointerEvent& e : f.events) {
            switch (e.type) {
            case Type::Down:
                platform.PointerDown(e.position, e.id, e.touch);
                break;
            case Type::Move:
                platform.PointerMove(e.position, e.id, e.touch);
                break;
            case Type::Up:
                platform.PointerUp(e.position, e.id, e.touch);
                break;
            }
        }
        runtime.Tick(1.0f / 60.0f);
        const Engine::Pointer& p = runtime.GetPointer();
        // One case runs through several frames, so a failure needs the frame's index to be
        // readable.
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(p.WentDown(), f.wentDown);
        EXPECT_EQ(p.IsHeld(), f.held);
        EXPECT_EQ(p.Released(), f.released);
        EXPECT_EQ(p.Position(), f.position);
    }
}

// In TwoTapsWithinOneFrame the first frame reports only the tap at A, with all three flags set.
// The second tap waits and fills the next frame, which has no events of its own, and ends at C. In
// ReleaseThenPressInOneFrame the position stays at B until the waiting press at C gets its frame.
// The hovering case shows that a mouse moves the position without a press, while a finger that
// never went down does not.
INSTANTIATE_TEST_SUITE_P(
    Strokes, PointerFramesTest,
    ::testing::Values(
        PointerCase{"MouseDragAcrossFrames",
                    {{{Mouse(Type::Down, A)}, true, true, false, A},
                     {{Mouse(Type::Move, B)}, false, true, false, B},
                     {{}, false, true, false, B},
                     {{Mouse(Type::Up, C)}, false, false, true, C},
                     {{}, false, false, false, C}}},
        PointerCase{"TouchDragAcrossFrames",
                    {{{Finger(Type::Down, A, 7)}, true, true, false, A},
                     {{Finger(Type::Move, B, 7)}, false, true, false, B},
                     {{Finger(Type::Up, C, 7)}, false, false, true, C},
                     {{}, false, false, false, C}}},
        // A tap inside one frame still counts as held for that frame, so a drag step sees it.
        PointerCase{"TapWithinOneFrame",
                    {{{Mouse(Type::Down, A), Mouse(Type::Up, B)}, true, true, true, B},
                     {{}, false, false, false, B}}},
        // A release and a new press in one frame: the release keeps this frame, the press takes the next.
        PointerCase{"ReleaseThenPressInOneFrame",
                    {{{Finger(Type::Down, A, 1)}, true, true, false, A},
                     {{Finger(Type::Up, B, 1), Finger(Type::Down, C, 2)}, false, false, true, B},
                     {{}, true, true, false, C},
                     {{}, false, true, false, C}}},
        PointerCase{"TwoTapsWithinOneFrame",
                    {{{Mouse(Type::Down, A), Mouse(Type::Up, A), Mouse(Type::Down, B), Mouse(Type::Up, C)},
                      true,
                      true,
                      true,
                      A},
                     {{}, true, true, true, C},
                     {{}, false, false, false, C}}},
        PointerCase{"SecondFingerIgnored",
                    {{{Finger(Type::Down, A, 1)}, true, true, false, A},
                     {{Finger(Type::Down, B, 2)}, false, true, false, A},
                     {{Finger(Type::Move, C, 2)}, false, true, false, A},
                     {{Finger(Type::Up, C, 2)}, false, true, false, A},
                     {{Finger(Type::Up, B, 1)}, false, false, true, B},
                     // The second finger never takes over, even when it moves on after the first lifts.
                     {{Finger(Type::Move, A, 2)}, false, false, false, B}}},
        // The platform's mouse copy of the primary touch does not add a second press or release.
        PointerCase{"MouseCopyOfATouchIgnored",
                    {{{Finger(Type::Down, A, 3), Mouse(Type::Down, A)}, true, true, false, A},
                     {{Mouse(Type::Move, C), Finger(Type::Move, B, 3)}, false, true, false, B},
                     {{Mouse(Type::Up, C)}, false, true, false, B},
                     {{Finger(Type::Up, C, 3)}, false, false, true, C},
                     {{}, false, false, false, C}}},
        // The copy arriving first makes the mouse primary; the touch is then the one ignored.
        PointerCase{"MouseCopyArrivingFirst",
                    {{{Mouse(Type::Down, A), Finger(Type::Down, A, 0)}, true, true, false, A},
                     {{Mouse(Type::Up, B), Finger(Type::Up, B, 0)}, false, false, true, B},
                     {{}, false, false, false, B}}},
        PointerCase{"HoveringMouseUpdatesThePosition",
                    {{{Mouse(Type::Move, A)}, false, false, false, A},
                     {{Finger(Type::Move, B, 4)}, false, false, false, A}}}),
    [](const ::testing::TestParamInfo<PointerCase>& info) { return std::string(info.param.name); });

TEST(PointerReset, ForgetsThePressAndWaitingEvents) {
    Engine::Pointer pointer;
    // The tap at A uses up this frame, which leaves the press at B waiting, as in the case with
    // two taps.
    pointer.BeginFrame({Mouse(Type::Down, A), Mouse(Type::Up, A), Mouse(Type::Down, B)});
    pointer.Reset();
    // Without the reset, this empty frame would deliver the waiting press at B. Instead no flag is
    // set and the position is back at zero.
    pointer.BeginFrame({});
    EXPECT_FALSE(pointer.WentDown());
    EXPECT_FALSE(pointer.IsHeld());
    EXPECT_EQ(pointer.Position(), glm::vec2(0.0f));
}

} // namespace
