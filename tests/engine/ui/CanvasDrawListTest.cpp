/*
 * Builds small UI scenes and checks the flat list that CanvasDrawList makes of them: order, alpha,
 * sorting and whether items can be touched. Each test owns a UIWorld, and Names turns the list
 * into object names for comparison. Build has to run before the list is read, and again after the
 * scene changes.
 */
#include "tests/engine/ui/UIWorld.h"

#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const Engine::CanvasDrawList& list) {
    std::vector<std::string> names;
    for (const Engine::CanvasDrawList::Item& item : list.Items())
        names.push_back(item.graphic->GetSceneObject().Name());
    return names;
}

TEST(CanvasDrawListTest, DrawsCanvasesBySortingOrderAndElementsInHierarchyOrder) {
    TestSupport::UIWorld ui;
    // Canvases are created out of sorting order, so creation order cannot give the expected list.
    Engine::Canvas& front = ui.MakeCanvas("Front", 2);
    ui.MakeImage("D", front, {0, 0}, {10, 10});
    Engine::Canvas& back = ui.MakeCanvas("Back", 0);
    Engine::Image& a = ui.MakeImage("A", back, {0, 0}, {10, 10});
    // B is a child of A and is drawn right after it, before the sibling C.
    ui.MakeImage("B", a, {0, 0}, {10, 10});
    ui.MakeImage("C", back, {0, 0}, {10, 10});
    ui.MakeImage("I", back, {0, 0}, {10, 10}).GetSceneObject().SetActive(false);
    Engine::Canvas& mid = ui.MakeCanvas("Mid", 1);
    mid.GetSceneObject().AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    ui.MakeImage("E", mid, {0, 0}, {10, 10});
    Engine::Canvas& inPlace = ui.MakeSubCanvas("InPlace", mid);
    ui.MakeImage("F", inPlace, {0, 0}, {10, 10});
    Engine::Canvas& onTop = ui.MakeSubCanvas("OnTop", mid);
    // Overriding changes only the sorting: G moves to order 5, after D, but still takes alpha 0.5
    // from the group on Mid. InPlace does not override and keeps Mid's order 1.
    onTop.SetOverrideSorting(true);
    onTop.SetSortingOrder(5);
    ui.MakeImage("G", onTop, {0, 0}, {10, 10});
    Engine::Canvas& hidden = ui.MakeSubCanvas("Hidden", mid);
    ui.MakeImage("H", hidden, {0, 0}, {10, 10});
    hidden.SetEnabled(false);

    Engine::CanvasDrawList list;
    list.Build();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "B", "C", "E", "F", "D", "G"}));
    const std::vector<float> alphas = {1, 1, 1, 0.5f, 0.5f, 1, 0.5f};
    const std::vector<int> orders = {0, 0, 0, 1, 1, 2, 5};
    for (size_t i = 0; i < list.Items().size(); ++i) {
        EXPECT_EQ(list.Items()[i].groupAlpha, alphas[i]) << i;
        EXPECT_EQ(list.Items()[i].sortingOrder, orders[i]) << i;
    }
    // Item 4 is F, and it reports its nearest canvas, not Mid above it.
    EXPECT_EQ(list.Items()[4].canvas, &inPlace);
}

TEST(CanvasDrawListTest, WorldSpaceCanvasesAreDrawnButNotTouched) {
    TestSupport::UIWorld ui;
    Engine::SceneObject& ring = ui.GetScene().CreateObject("Ring");
    ring.AddComponent<Engine::Canvas>().SetRenderMode(Engine::Canvas::Mode::WorldSpace);
    // With a raycaster present, the false below comes from world space and not from a missing
    // component.
    ring.AddComponent<Engine::GraphicRaycaster>();
    auto& fill = ui.MakeImage("Fill", Engine::RectTransform::Of(ring), {0, 0}, {100, 100});
    fill.SetType(Engine::Image::Type::Filled);
    fill.SetFillAmount(0.6f);

    Engine::CanvasDrawList list;
    list.Build();
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_TRUE(list.Items()[0].worldSpace);
    EXPECT_FALSE(list.Items()[0].raycastable);
    ring.GetComponent<Engine::Canvas>()->SetEnabled(false);
    // Building again replaces the earlier contents instead of adding to them.
    list.Build();
    EXPECT_TRUE(list.Items().empty());
    EXPECT_FALSE(fill.IsDrawn());
}

TEST(CanvasDrawListTest, AFreshRuntimeStartsWithoutCanvases) {
    {
        // The list of live canvases is reached without any world object, so leaving this scope has
        // to empty it.
        TestSupport::UIWorld ui;
        ui.MakeCanvas("Canvas");
        EXPECT_EQ(Engine::Canvas::LiveCanvases().size(), 1u);
    }
    TestSupport::UIWorld next;
    EXPECT_TRUE(Engine::Canvas::LiveCanvases().empty());
}

} // namespace
