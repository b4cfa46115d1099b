/*
 * Checks the mapping between layer names and numbers, the bit masks built from them, and how long
 * names set by a project live. The names are static state shared by the tests in the process, so
 * tests that rely on the built-in set start with a reset, and a Runtime going away has to restore
 * it.
 */
#include "tests/engine/physics/PhysicsScene.h"

#include "engine/physics/LayerMask.h"
#include "engine/runtime/Log.h"

namespace PhysicsTest {
namespace {

using Engine::LayerMask;

TEST(LayerMaskNames, BuiltInLayersAreNamed) {
    LayerMask::ResetLayerNames();
    const std::pair<const char*, int> cases[] = {
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}, {"Boat", -1},
        {"", -1},       {"default", -1}};
    for (const auto& [name, layer] : cases) {
        EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
        // A name that was not found gives -1, which has no name to map back to.
        if (layer >= 0) {
            EXPECT_EQ(LayerMask::LayerToName(layer), name);
        }
    }
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST(LayerMaskBits, MasksFromLayersAndNames) {
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::FromLayers({0, 4, 31}).Value(), 1u | (1u << 4) | (1u << 31));
    // Numbers outside 0 to 31 have no bit in the mask and are dropped, as is the unknown name in
    // the GetMask call below.
    EXPECT_EQ(LayerMask::FromLayers({-1, 32}).Value(), 0u);
    EXPECT_EQ(LayerMask::GetMask({"Water", "UI", "Nowhere"}).Value(), (1u << 4) | (1u << 5));
    EXPECT_TRUE(LayerMask::Everything().Contains(31));
    EXPECT_FALSE(LayerMask::DefaultRaycastLayers().Contains(2));
    EXPECT_TRUE(LayerMask::DefaultRaycastLayers().Contains(0));
    EXPECT_FALSE(LayerMask::Everything().Contains(32));
    EXPECT_FALSE(LayerMask::Everything().Contains(-1));
}

TEST_F(PhysicsScene, ProjectLayerNamesLastAsLongAsTheRuntime) {
    ASSERT_TRUE(LayerMask::SetLayerName(8, "Boat"));
    ASSERT_TRUE(LayerMask::SetLayerName(9, "StartPoint"));
    EXPECT_EQ(LayerMask::NameToLayer("Boat"), 8);
    EXPECT_EQ(LayerMask::GetMask({"Boat", "StartPoint"}).Value(), (1u << 8) | (1u << 9));
    // Must exist before the rejected call so that it can record the error.
    Engine::LogCapture log;
    EXPECT_FALSE(LayerMask::SetLayerName(32, "TooFar"));
    EXPECT_EQ(log.Count("outside 0 to 31", Engine::LogLevel::Error), 1u);
}

TEST(LayerMaskNames, ARuntimeShutdownForgetsProjectNames) {
    {
        // Declared before the runtime, so it is destroyed after it. The closing brace is what
        // triggers the reset checked below.
        Engine::HeadlessPlatform platform;
        Engine::Runtime runtime(platform);
        LayerMask::SetLayerName(12, "Swimmer");
        EXPECT_EQ(LayerMask::NameToLayer("Swimmer"), 12);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Swimmer"), -1);
    // Only the project's name is gone; the built-in ones are still there.
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    // The next runtime registers its own reset.
    {
        Engine::HeadlessPlatform platform;
        Engine::Runtime runtime(platform);
        LayerMask::SetLayerName(12, "Coin");
    }
    EXPECT_EQ(LayerMask::NameToLayer("Coin"), -1);
}

} // namespace
} // namespace PhysicsTest
