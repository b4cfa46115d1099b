/*
 * Checks the level map in a running game: what each stop shows after some levels are played, how a
 * few nodes serve a long route, and how the route scrolls. Nodes are reused as the map moves, so
 * the helpers find them by the level they show at the moment and not by position. Scrolling is
 * checked on a route of 500 levels set on the map itself, and a frame is run after each scroll
 * before the nodes are read.
 */
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/UILevelMapNode.h"
#include "tests/support/GameWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

UILevelMap& Map() {
    return *UIController::GetPage<UILevelMap>();
}

// The node showing a level, or null when none does.
const UILevelMapNode* NodeOf(int32_t index) {
    // A node out of use may still carry an old level index, so it has to be active to count.
    for (const Engine::Ref<UILevelMapNode>& node : Map().nodes)
        if (node->GetSceneObject().ActiveSelf() && node->LevelIndex() == index)
            return node.Get();
    return nullptr;
}

// A star that is visible but in another colour does not count as earned.
int StarsShown(const UILevelMapNode& node) {
    int shown = 0;
    for (const Engine::Ref<Engine::Image>& star : node.stars)
        shown += star->GetSceneObject().ActiveSelf() && star->GetColor() == node.starColor ? 1 : 0;
    return shown;
}

TEST(LevelMapPageTest, ShowsBestStarsTheCurrentLevelAndLocksTheRest) {
    GameWorld world;
    world.Play(0);
    world.Game().LevelComplete(3);
    world.Game().OnLevelCompletePanelClosed();
    world.Seconds(1.0f);
    world.Game().StartGame();
    world.Game().LevelComplete(1);
    world.Game().OnLevelCompletePanelClosed();
    world.Seconds(1.0f);
    UIController::ShowPage<UILevelMap>();
    world.Frames(2);
    ASSERT_TRUE(GameWorld::IsDisplayed<UILevelMap>());

    struct Stop {
        int32_t index;
        int stars;
        bool ringed;
        bool locked;
    };
    // Levels 0 and 1 were finished with 3 stars and 1, so level 2 is the current, ringed one and
    // level 3 is still locked.
    for (const Stop& s : {Stop{0, 3, false, false}, Stop{1, 1, false, false}, Stop{2, 0, true, false},
                          Stop{3, 0, false, true}}) {
        const UILevelMapNode* node = NodeOf(s.index);
        ASSERT_NE(node, nullptr) << s.index;
        EXPECT_EQ(StarsShown(*node), s.stars) << s.index;
        EXPECT_EQ(node->highlight->GetSceneObject().ActiveSelf(), s.ringed) << s.index;
        EXPECT_EQ(node->lock->GetSceneObject().ActiveSelf(), s.locked) << s.index;
        EXPECT_EQ(node->button->Interactable(), !s.locked) << s.index;
    }

    Map().OnStopTapped(3);
    world.Frames(1);
    EXPECT_TRUE(GameWorld::IsDisplayed<UILevelMap>()) << "a locked stop does nothing";
    // Replaying a finished level is practice: the level played is 0, while the current level stays
    // at 2.
    Map().OnStopTapped(0);
    world.Seconds(1.0f);
    EXPECT_FALSE(GameWorld::IsDisplayed<UILevelMap>());
    EXPECT_EQ(GameController::PracticeLevelIndex(), 0);
    EXPECT_TRUE(world.Controller().IsInputActive());
    EXPECT_EQ(GameController::CurrentLevelIndex(), 2);
}

// The map shown over a route of 500 levels.
class LevelMapRouteTest : public ::testing::Test {
protected:
    // The world is built before this body runs. The view height is read after the page has been
    // shown for a frame.
    LevelMapRouteTest() {
        world.Load(0);
        UIController::ShowPage<UILevelMap>();
        world.Frames(1);
        Map().SetLevelCount(500);
        viewHeight = Map().scroll->viewport->Rect().Height();
    }

    GameWorld world;
    float viewHeight = 0.0f;
};

TEST_F(LevelMapRouteTest, RecyclesAFewNodesForHundredsOfStops) {
    // The last offset lies far beyond the route's end. The position is therefore read back from
    // the scroll and not taken from the number asked for.
    for (const float offset : {0.0f, 1234.5f, 60000.0f, 1.0e9f}) {
        Map().scroll->ScrollTo(offset);
        world.Frames(1);
        const float top = Map().scroll->ScrollOffset();
        std::set<int32_t> shown;
        for (const Engine::Ref<UILevelMapNode>& node : Map().nodes) {
            if (!node->GetSceneObject().ActiveSelf())
                continue;
            const int32_t index = node->LevelIndex();
            EXPECT_TRUE(shown.insert(index).second) << "one node a stop, at " << offset;
            EXPECT_GE(index, 0);
            EXPECT_LT(index, 500);
            EXPECT_EQ(node->rect->AnchoredPosition(), UILevelMap::StopPosition(index));
        }
        // Every stop in view has its node.
        for (int32_t index = 0; index < 500; ++index) {
            // Stops have negative y going down the route, so the sign is turned to compare with
            // the scroll offset: a stop at -500 lies 500 below the top.
            const float y = -UILevelMap::StopPosition(index).y;
            if (y > top && y < top + viewHeight) {
                EXPECT_EQ(shown.count(index), 1u) << index << " at " << offset;
            }
        }
    }
}

TEST_F(LevelMapRouteTest, OpensOnTheCurrentStopWithNoStopCutByTheTopEdge) {
    // Covers both ends, where the scroll can go no further, as well as the middle.
    for (const int32_t current : {0, 1, 2, 3, 4, 7, 12, 250, 495, 499}) {
        Map().ScrollToLevel(current);
        world.Frames(1);
        const float top = Map().scroll->ScrollOffset();
        const float y = -UILevelMap::StopPosition(current).y;
        EXPECT_GT(y - top, UILevelMap::STOP_SPACING * 0.5f) << current;
        EXPECT_LT(y - top, viewHeight - UILevelMap::STOP_SPACING * 0.5f) << current;
        // At either end the offset is held by its limit and cannot be moved to a gap between
        // stops, so the rule about the top edge is not asked there.
        if (top <= 0.0f || top >= Map().scroll->MaxScrollOffset())
            continue;
        for (int32_t index = 0; index < 500; ++index)
            EXPECT_GE(std::abs(-UILevelMap::StopPosition(index).y - top),
                      UILevelMap::STOP_SPACING * 0.5f - 1.0f)
                << "stop " << index << " under the top edge, current " << current;
    }
}

TEST(LevelMapPageTest, AFlungRouteGlidesOnSlowsAndStopsWithoutTurningBack) {
    GameWorld world;
    world.Load(0);
    UIController::ShowPage<UILevelMap>();
    world.Frames(1);
    Map().SetLevelCount(500);
    Map().scroll->ScrollTo(0.0f);
    const glm::vec2 middle = Map().scroll->viewport->WorldRect().Center();
    world.platform.PointerDown(middle, 0, true);
    world.Frames(1);
    // The finger moves 40 up in each of eight frames, 320 in all, and lifts at the last point
    // without pausing, so the scroll keeps its speed.
    for (int i = 1; i <= 8; ++i) {
        world.platform.PointerMove(middle + glm::vec2(0.0f, 40.0f * static_cast<float>(i)), 0, true);
        world.Frames(1);
    }
    world.platform.PointerUp(middle + glm::vec2(0.0f, 320.0f), 0, true);
    world.Frames(1);
    const float released = Map().scroll->ScrollOffset();
    ASSERT_GT(Map().scroll->Velocity(), 0.0f);
    float last = released;
    for (int frame = 0; frame < 600; ++frame) {
        world.Frames(1);
        const float now = Map().scroll->ScrollOffset();
        // Equal is allowed, because the route stands still once it has stopped; any step back
        // fails.
        ASSERT_GE(now, last) << "frame " << frame;
        last = now;
    }
    EXPECT_GT(last, released + 100.0f) << "the route glides on after the finger lifts";
    EXPECT_EQ(Map().scroll->Velocity(), 0.0f) << "and comes to rest";
}

} // namespace
} // namespace Velora::Tidewatch
