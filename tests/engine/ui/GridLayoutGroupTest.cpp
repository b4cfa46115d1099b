/*
 * Checks that a grid layout gives its active children cell positions and sizes, in rows from the
 * top. The fixture builds one grid under a canvas, and the tests add items, let a frame or a
 * direct layout call place them, and compare anchored positions. The expected numbers follow from
 * the grid's width of 1080 less 30 of padding on either side, which leaves 1020 for the cells.
 */
#include "tests/engine/ui/UIWorld.h"

#include "engine/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class GridLayoutGroupTest : public ::testing::Test {
protected:
    // Members initialise in the order they are declared: MakeGrid uses the world and the canvas,
    // and grid is looked up on the object MakeGrid returns, so this order has to stay.
    TestSupport::UIWorld ui;
    Engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    Engine::RectTransform& gridRect = MakeGrid();
    Engine::GridLayoutGroup& grid = *gridRect.GetComponent<Engine::GridLayoutGroup>();

    // A full-width store grid: three 300 x 280 columns, 40 apart, centred.
    Engine::RectTransform& MakeGrid() {
        Engine::SceneObject& object = ui.GetScene().CreateObject("Grid", &canvas.GetTransform());
        auto& rect = Engine::RectTransform::Of(object);
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, 1000});
        auto& layout = object.AddComponent<Engine::GridLayoutGroup>();
        layout.SetCellSize({300, 280});
        layout.SetSpacing({40, 40});
        layout.SetPadding({30, 30, 20, 0});
        layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
        layout.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
        layout.SetConstraintCount(3);
        return rect;
    }

    std::vector<Engine::RectTransform*> AddItems(int count) {
        std::vector<Engine::RectTransform*> items;
        for (int i = 0; i < count; ++i) {
            items.push_back(&ui.MakeRect("Item", gridRect, {0, 0}, {10, 10}));
            // With a centred pivot, the anchored position the layout writes is the cell's centre,
            // which is what the tests compare.
            items.back()->SetPivot({0.5f, 0.5f});
        }
        return items;
    }
};

TEST_F(GridLayoutGroupTest, PlacesActiveChildrenRowByRow) {
    std::vector<Engine::RectTransform*> items = AddItems(8);
    // The inactive item takes no cell, so item 3 moves up into the third one, at x 880.
    items[2]->GetSceneObject().SetActive(false);
    ui.Tick();

    // Anchored positions of the cells' centres from the grid's upper-left corner.
    const glm::vec2 expected[] = {{200, -160}, {540, -160}, {880, -160}, {200, -480},
                                  {540, -480}, {880, -480}, {200, -800}};
    // Counts cells apart from items, since the two run out of step after the skipped item. Three
    // columns take 3 * 300 + 2 * 40 = 980 of 1020, so the row starts at 30 + 20 = 50 and the first
    // centre is at 200. Down the grid, 20 of padding plus half of 280 gives -160, and rows are 320
    // apart.
    int cell = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i == 2) {
            EXPECT_EQ(items[i]->SizeDelta(), glm::vec2(10, 10)) << "inactive children are left alone";
            continue;
        }
        EXPECT_EQ(items[i]->AnchoredPosition(), expected[cell]) << "item " << i;
        EXPECT_EQ(items[i]->SizeDelta(), glm::vec2(300, 280));
        EXPECT_EQ(items[i]->AnchorMin(), glm::vec2(0, 1));
        ++cell;
    }
    const Engine::Rect first = items[0]->WorldRect();
    EXPECT_NEAR(first.min.x, 50, 1e-3f);
    EXPECT_NEAR(first.Max().y, 1900, 1e-3f);
}

TEST_F(GridLayoutGroupTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    const std::pair<glm::vec2, float> cases[] = {
        // Cell size, and x of the fourth item's centre: first on the second row with three columns, last on
        // the first row with four (1020 wide inside the padding).
        {{300, 100}, 180},
        {{240, 100}, 900},
        {{255, 100}, 157.5f},
    };
    std::vector<Engine::RectTransform*> items = AddItems(5);
    grid.SetConstraint(Engine::GridLayoutGroup::Constraint::Flexible);
    grid.SetChildAlignment(Engine::TextAnchor::UpperLeft);
    grid.SetSpacing({10, 10});
    // A row of n cells needs n widths and n - 1 gaps. Four of 240 take 990 and fit, which puts the
    // fourth centre at 30 + 3 * 250 + 120 = 900. Four of 255 fill 1020 exactly, but the gaps bring
    // them to 1050, so only three fit.
    for (const auto& [cellSize, fourthX] : cases) {
        grid.SetCellSize(cellSize);
        grid.ApplyLayout();
        EXPECT_EQ(items[3]->AnchoredPosition().x, fourthX) << cellSize.x;
    }
}

TEST_F(GridLayoutGroupTest, SwitchedOffLeavesChildrenWhereTheyAre) {
    std::vector<Engine::RectTransform*> items = AddItems(2);
    ui.Tick();
    grid.SetEnabled(false);
    // Moves the item off its cell while the layout is off; a tick that still laid the grid out
    // would put it back.
    items[1]->SetAnchoredPosition({5, 5});
    ui.Tick();
    EXPECT_EQ(items[1]->AnchoredPosition(), glm::vec2(5, 5));
    grid.SetEnabled(true);
    ui.Tick();
    // Two cells centred in the row: the second one's centre at 220 + 340 + 150.
    EXPECT_EQ(items[1]->AnchoredPosition(), glm::vec2(710, -160));
}

} // namespace
