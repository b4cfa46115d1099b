/*
 * Checks how a TrailBehaviour handles two separate things: the positions held by its ribbon, and
 * the path list handed to it through a shared pointer. Removing the first point and copying work
 * on the ribbon, while Init and Reset clear both. The trails belong to the GameWorld's controller,
 * and tests that reuse one across cases fill it again before each check.
 */
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "game/actors/TrailBehaviour.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

namespace Velora::Tidewatch {
namespace {

using TestSupport::GameWorld;

std::vector<glm::vec3> Line(int count) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(0.0f, 0.0f, static_cast<float>(i));
    return points;
}

TEST(Trail, RemovingTheFirstPointKeepsTheRestInOrder) {
    struct Case {
        int positions;
        int left;
    };
    // An empty ribbon has to stay empty, since taking one from an unsigned count of 0 would wrap
    // round. The 600 points check that the order also holds on a long ribbon.
    const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {600, 599}};
    GameWorld world;
    TrailBehaviour& trail = *world.Controller().MainTrail();
    Engine::TrailRenderer& ribbon = *trail.TrailRenderer();
    for (const Case& c : cases) {
        ribbon.Clear();
        const std::vector<glm::vec3> recorded = Line(c.positions);
        ribbon.AddPositions(recorded);
        trail.RemovePointOnTheBeginning();
        ASSERT_EQ(ribbon.PositionCount(), static_cast<size_t>(c.left)) << c.positions << " positions";
        for (int i = 0; i < c.left; ++i)
            EXPECT_EQ(ribbon.GetPosition(static_cast<size_t>(i)), recorded[static_cast<size_t>(i + 1)]);
    }
}

TEST(Trail, CopyingTakesTheAnchorAndPositionsButNotThePath) {
    GameWorld world;
    TrailBehaviour& main = *world.Controller().MainTrail();
    TrailBehaviour& second = *world.Controller().SecondTrail();
    main.GetTransform().SetPosition({1.0f, 0.0f, 2.0f});
    main.TrailRenderer()->Clear();
    main.TrailRenderer()->AddPositions(Line(4));
    main.SetPathPointsList(std::make_shared<const std::vector<glm::vec3>>(Line(4)));
    // Nine points are put in first, so finding exactly four after the copy proves that the old
    // ones were replaced and not added to.
    second.TrailRenderer()->AddPositions(Line(9));

    second.CopyPointsFrom(main);
    EXPECT_EQ(second.GetTransform().Position(), glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(second.TrailRenderer()->Positions(), Line(4));
    EXPECT_EQ(second.PathPointsList(), nullptr);
}

TEST(Trail, InitAndResetForgetThePathAndEmptyTheRibbon) {
    GameWorld world;
    TrailBehaviour& main = *world.Controller().MainTrail();
    // The same trail is set up first as main and then as not main, so the second pass also shows
    // that Init switches the material over.
    for (bool isMain : {true, false}) {
        main.TrailRenderer()->AddPositions(Line(3));
        main.SetPathPointsList(std::make_shared<const std::vector<glm::vec3>>(Line(3)));
        EXPECT_TRUE(main.PathAvailable());
        main.Init(isMain);
        EXPECT_EQ(main.TrailRenderer()->PositionCount(), 0u);
        EXPECT_FALSE(main.PathAvailable());
        EXPECT_EQ(main.TrailRenderer()->SharedMaterial(),
                  isMain ? main.normalMaterial : main.transparentMaterial);
    }
    // Init has just dropped the path, so it is set again; otherwise the null checked after Reset
    // would prove nothing.
    main.SetPathPointsList(std::make_shared<const std::vector<glm::vec3>>(Line(3)));
    main.Reset({4.0f, 0.0f, 4.0f});
    EXPECT_EQ(main.GetTransform().Position(), glm::vec3(4.0f, 0.0f, 4.0f));
    EXPECT_EQ(main.TrailRenderer()->PositionCount(), 0u);
    EXPECT_EQ(main.PathPointsList(), nullptr);
}

TEST(Trail, APathNeedsThreePoints) {
    GameWorld world;
    TrailBehaviour& main = *world.Controller().MainTrail();
    // Two is the largest count refused and three the smallest accepted, so an empty list and a
    // single point count as no path as well.
    for (int count : {0, 1, 2, 3}) {
        main.SetPathPointsList(std::make_shared<const std::vector<glm::vec3>>(Line(count)));
        EXPECT_EQ(main.PathAvailable(), count >= 3) << count;
    }
}

} // namespace
} // namespace Velora::Tidewatch
