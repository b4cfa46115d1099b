/*
 * Runs short scripts through ScriptPlayer frame by frame and checks which pointer events, keys and
 * shots come out in which frame. Playback parses the text, keeps the clock and holds the output of
 * the latest frame only. A test therefore calls Frame once per step and looks at the lists before
 * the next call.
 */
#include "apps/desktop/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Type = Engine::PointerEvent::Type;

// Plays frames of 1/10 s; world points land on the screen at (x * 10, z * 10) for easy checking.
struct Playback {
    // Takes the parsed script without checking for an error, so the text has to be valid.
    explicit Playback(const char* text) : player(Script::Parse(text).Value()) {}

    // Emptying the lists first leaves just this frame's output in them. The clock moves on
    // afterwards, so the first call plays time 0.
    void Frame() {
        pointers.clear();
        keys.clear();
        shots.clear();
        player.Advance(now, Resolve, pointers, keys, shots);
        now += 0.1;
    }
    static glm::vec2 Resolve(const ScriptPosition& p) {
        // World (0.25, 0.2) becomes (2.5, 2) on the screen; screen positions pass unchanged.
        return p.kind == ScriptPosition::Kind::World ? p.value * 10.0f : p.value;
    }

    ScriptPlayer player;
    double now = 0.0;
    std::vector<Engine::PointerEvent> pointers;
    std::vector<std::string> keys;
    std::vector<std::string> shots;
};

TEST(ScriptPlayer, HandsOutEachActionInTheFirstFrameItIsDue) {
    // 0.15 lies between two frames, so the press waits for the one at 0.2 and comes out together
    // with the key and the shot.
    Playback p("at 0.15 down screen 1 2\nat 0.2 key R\nat 0.2 shot a\n");
    p.Frame(); // 0.0
    p.Frame(); // 0.1
    EXPECT_TRUE(p.pointers.empty());
    p.Frame(); // 0.2
    ASSERT_EQ(p.pointers.size(), 1u);
    EXPECT_EQ(p.pointers[0].type, Type::Down);
    EXPECT_EQ(p.keys, std::vector<std::string>{"R"});
    EXPECT_EQ(p.shots, std::vector<std::string>{"a"});
    p.Frame();
    EXPECT_TRUE(p.pointers.empty() && p.keys.empty() && p.shots.empty()) << "each only once";
}

TEST(ScriptPlayer, ATapLiftsInTheNextFrame) {
    // One line of script gives two events, since a press and its release need separate frames.
    Playback p("at 0 tap screen 5 6\n");
    p.Frame();
    ASSERT_EQ(p.pointers.size(), 1u);
    EXPECT_EQ(p.pointers[0].type, Type::Down);
    p.Frame();
    ASSERT_EQ(p.pointers.size(), 1u);
    EXPECT_EQ(p.pointers[0].type, Type::Up);
    EXPECT_EQ(p.pointers[0].position, glm::vec2(5, 6));
}

TEST(ScriptPlayer, AStrokeGoesDownMovesAtItsSpeedAndLiftsAtItsEnd) {
    // 1 unit a second along x from 0 to 0.25, then along z: 0.45 units in all.
    Playback p("at 0 stroke 1 0 0 0.25 0 0.25 0.2\n");
    p.Frame();
    ASSERT_EQ(p.pointers.size(), 1u);
    EXPECT_EQ(p.pointers[0].type, Type::Down);
    EXPECT_EQ(p.pointers[0].position, glm::vec2(0, 0));
    p.Frame(); // 0.1 drawn
    ASSERT_EQ(p.pointers.size(), 1u);
    EXPECT_EQ(p.pointers[0].type, Type::Move);
    EXPECT_NEAR(p.pointers[0].position.x, 1.0f, 1e-4f);
    p.Frame(); // 0.2
    p.Frame(); // 0.3: round the corner
    ASSERT_EQ(p.pointers.size(), 1u);
    // After 0.3 units the stroke has used 0.25 along x and goes 0.05 along z, which gives (2.5,
    // 0.5) on the screen.
    EXPECT_NEAR(p.pointers[0].position.x, 2.5f, 1e-4f);
    EXPECT_NEAR(p.pointers[0].position.y, 0.5f, 1e-4f);
    p.Frame(); // 0.4
    p.Frame(); // 0.5: past the end
    // 0.5 s would reach 0.5 units, past the 0.45 there are. The last frame therefore moves to the
    // end and lifts there, at exactly the final point.
    ASSERT_EQ(p.pointers.size(), 2u);
    EXPECT_EQ(p.pointers[0].type, Type::Move);
    EXPECT_EQ(p.pointers[1].type, Type::Up);
    EXPECT_EQ(p.pointers[1].position, glm::vec2(2.5f, 2.0f));
    p.Frame();
    EXPECT_TRUE(p.pointers.empty());
}

TEST(ScriptPlayer, FinishesAtTheEnd) {
    Playback p("end 0.3\n");
    EXPECT_FALSE(p.player.Finished(0.2));
    EXPECT_TRUE(p.player.Finished(0.3));
    // Frame times summed in floating point fall a hair short of the end; that still counts.
    EXPECT_TRUE(p.player.Finished(0.1 + 0.1 + 0.1));
}

} // namespace
