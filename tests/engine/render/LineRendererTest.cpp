/*
 * Checks the point list of a line renderer: replacing it whole, resizing it, editing one point,
 * and asking for an index it does not have.
 */
#include "engine/render/LineRenderer.h"

#include "engine/runtime/Log.h"
#include "tests/engine/render/RenderFixture.h"

#include <vector>

namespace {

class LineRendering : public TestSupport::RenderFixture {};

TEST_F(LineRendering, PointListFollowsCountAndReplacement) {
    auto& line = Create("Route").AddComponent<Engine::LineRenderer>();
    const std::vector<glm::vec3> route{{0, 0, 0}, {0, 0, 3}, {0, 0, 6}};
    line.SetPositions(route);
    EXPECT_EQ(line.PositionCount(), 3u);
    EXPECT_EQ(line.GetPosition(2), route[2]);

    // Shrinking cuts from the end: (0, 0, 0) stays and (0, 0, 6) goes.
    line.SetPositionCount(2);
    line.SetPosition(1, {1, 0, 1});
    EXPECT_EQ(line.Positions(), (std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 1}}));

    // Growing pads with zero vectors, so the new last point reads as the origin.
    line.SetPositionCount(4);
    EXPECT_EQ(line.GetPosition(3), glm::vec3(0.0f));
}

TEST_F(LineRendering, IndexOutOfRangeIsLoggedAndIgnored) {
    auto& line = Create("Route").AddComponent<Engine::LineRenderer>();
    line.SetPositionCount(1);
    Engine::LogCapture log;
    line.SetPosition(1, {1, 1, 1});
    EXPECT_EQ(line.GetPosition(1), glm::vec3(0.0f));
    // One error comes from the write and one from the read; neither makes the list grow.
    EXPECT_EQ(log.Count("out of range", Engine::LogLevel::Error), 2u);
    EXPECT_EQ(log.Count("LineRenderer: position index 1 is out of range (count 1)"), 2u);
    EXPECT_EQ(line.PositionCount(), 1u);
}

} // namespace
