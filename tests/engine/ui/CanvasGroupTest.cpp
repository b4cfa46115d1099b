/*
 * Checks how group settings reach the elements below them: alpha multiplies down the hierarchy,
 * while the interactable and raycast flags hold only if no enabled group above denies them. The
 * tests build small chains of groups in a throwaway UI world and read the inherited result at the
 * innermost object, so no frame has to run first.
 */
#include "tests/engine/ui/UIWorld.h"

#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct Group {
    float alpha;
    bool enabled;
};

struct AlphaCase {
    const char* name;
    std::vector<Group> chain; // from the outermost group inwards; the image sits under the last
    float alpha;
};

TEST(CanvasGroupTest, AlphaMultipliesThroughNestedGroups) {
    const AlphaCase cases[] = {
        {"none", {}, 1.0f},
        {"one", {{0.5f, true}}, 0.5f},
        {"two", {{0.5f, true}, {0.5f, true}}, 0.25f},
        {"three", {{0.8f, true}, {0.5f, true}, {0.5f, true}}, 0.2f},
        {"disabled group ignored", {{0.5f, true}, {0.1f, false}}, 0.5f},
        {"transparent outer hides all", {{0.0f, true}, {1.0f, true}}, 0.0f},
    };
    for (const AlphaCase& c : cases) {
        TestSupport::UIWorld ui;
        // Moves one level down per group, so the image ends up under the innermost one, or
        // straight under the canvas when the chain is empty.
        Engine::Component* parent = &ui.MakeCanvas("Canvas");
        for (const Group& g : c.chain) {
            Engine::RectTransform& level = ui.MakeRect("Group", *parent, {0, 0}, {100, 100});
            auto& group = level.GetSceneObject().AddComponent<Engine::CanvasGroup>();
            group.SetAlpha(g.alpha);
            // A disabled group drops out of the product: 0.5 with a disabled 0.1 below it stays
            // 0.5, not 0.05.
            group.SetEnabled(g.enabled);
            parent = &level;
        }
        Engine::Image& image = ui.MakeImage("Image", *parent, {0, 0}, {10, 10});
        EXPECT_FLOAT_EQ(image.InheritedAlpha(), c.alpha) << c.name;
    }
}

TEST(CanvasGroupTest, AlphaIsClampedToTheUnitRange) {
    // NaN needs its own case because it compares false with both bounds, so a plain clamp would
    // let it through and spoil every product it enters.
    const std::pair<float, float> cases[] = {{-0.5f, 0.0f}, {1.5f, 1.0f}, {0.3f, 0.3f}, {NAN, 0.0f}};
    TestSupport::UIWorld ui;
    auto& group = ui.GetScene().CreateObject("Group").AddComponent<Engine::CanvasGroup>();
    for (const auto& [given, kept] : cases) {
        group.SetAlpha(given);
        EXPECT_EQ(group.Alpha(), kept) << given;
    }
}

TEST(CanvasGroupTest, InteractableAndBlockingFollowTheWholeChain) {
    TestSupport::UIWorld ui;
    Engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    Engine::RectTransform& outer = ui.MakeRect("Outer", canvas, {0, 0}, {100, 100});
    Engine::RectTransform& inner = ui.MakeRect("Inner", outer, {0, 0}, {100, 100});
    auto& outerGroup = outer.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    inner.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    const Engine::SceneObject& leaf = inner.GetSceneObject();
    EXPECT_TRUE(Engine::CanvasGroup::InheritedInteractable(leaf));
    EXPECT_TRUE(Engine::CanvasGroup::InheritedBlocksRaycasts(leaf));
    // The inner group still allows both, so a false result can only come from walking past it to
    // the outer one.
    outerGroup.SetInteractable(false);
    outerGroup.SetBlocksRaycasts(false);
    EXPECT_FALSE(Engine::CanvasGroup::InheritedInteractable(leaf));
    EXPECT_FALSE(Engine::CanvasGroup::InheritedBlocksRaycasts(leaf));
    // The outer group's flags are still false here; disabling it must take them out of the chain.
    outerGroup.SetEnabled(false);
    EXPECT_TRUE(Engine::CanvasGroup::InheritedInteractable(leaf));
    EXPECT_TRUE(Engine::CanvasGroup::InheritedBlocksRaycasts(leaf));
}

} // namespace
