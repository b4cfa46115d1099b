/*
 * Checks that cached layout and draw lists never go stale. A table of single changes is applied to
 * a prepared screen, and each change runs through two tests: a draw list kept across it must equal
 * one built fresh, and the next frame must place elements as a forced layout does. The remaining
 * tests cover the opposite risk, a layout revision that moves when nothing was laid out
 * differently, and the lookup of a canvas's root as the hierarchy changes.
 */
#include "tests/engine/ui/UIWorld.h"

#include "engine/scene/LayoutRevision.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using TestSupport::UIWorld;

// A root canvas with a page (a sub-canvas with a group) holding a panel of elements, a second root canvas
// drawn on top, and a world-space canvas hanging on a plain object of the scene.
struct Screen {
    // The world comes first because the initialisers below create their objects in it, each using
    // parents declared above it; reordering members would use references before they are bound.
    UIWorld ui;
    Engine::Canvas& root = ui.MakeCanvas("Root");
    Engine::Canvas& page = ui.MakeSubCanvas("Page", root);
    Engine::CanvasGroup& group = page.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    Engine::RectTransform& panel = MakePanel();
    Engine::Image& target = ui.MakeImage("Target", panel, {20, 30}, {200, 100});
    Engine::Image& sibling = ui.MakeImage("Sibling", panel, {300, 30}, {200, 100});
    Engine::Image& hidden = ui.MakeImage("Hidden", panel, {20, 200}, {100, 100});
    Engine::Canvas& over = ui.MakeCanvas("Over", 1);
    Engine::Image& badge = ui.MakeImage("Badge", over, {900, 1800}, {100, 100});
    Engine::SceneObject& carrier = ui.GetScene().CreateObject("Carrier");
    Engine::Canvas& ring = MakeRing();

    Screen() {
        // Sets up states the changes can flip: a hidden element to activate, and a group alpha
        // other than 1, so that disabling the group shows in the list. The tick then lays
        // everything out, so a change starts from a settled screen.
        hidden.GetSceneObject().SetActive(false);
        group.SetAlpha(0.5f);
        target.GetSceneObject().AddComponent<Engine::Button>();
        ui.Tick();
    }

    Engine::RectTransform& MakePanel() {
        Engine::SceneObject& object = ui.GetScene().CreateObject("Panel", &page.GetTransform());
        auto& rect = Engine::RectTransform::Of(object);
        rect.SetSizeDelta({600, 400});
        return rect;
    }

    Engine::Canvas& MakeRing() {
        Engine::SceneObject& object = ui.GetScene().CreateObject("Ring", &carrier.GetTransform());
        auto& canvas = object.AddComponent<Engine::Canvas>();
        // In world space the canvas is placed by its carrier's Transform, not by the screen, which
        // is why the size is 2 x 2 units.
        canvas.SetRenderMode(Engine::Canvas::Mode::WorldSpace);
        Engine::RectTransform::Of(object).SetSizeDelta({2, 2});
        ui.MakeImage("Fill", canvas, {0, 0}, {2, 2});
        return canvas;
    }
};

// What a draw list holds, by element name.
struct Entry {
    std::string name;
    glm::mat4 world;
    glm::vec2 min;
    glm::vec2 size;
    float alpha;
    int order;
    bool raycastable;
    // Compares exactly, with no tolerance: a kept and a fresh list describe the same state and
    // must come to the same numbers.
    bool operator==(const Entry&) const = default;
};

// Copies names and values out of the list, so a snapshot stays valid when the list is built again
// or an element in it is destroyed.
std::vector<Entry> Entries(const Engine::CanvasDrawList& list) {
    std::vector<Entry> out;
    for (const auto& item : list.Items())
        out.push_back({item.graphic->GetSceneObject().Name(), item.world, item.rect.min, item.rect.size,
                       item.groupAlpha, item.sortingOrder, item.raycastable});
    return out;
}

// Every element's placement, as the layout leaves it in the Transforms.
std::vector<glm::vec3> Placements(Engine::Scene& scene) {
    std::vector<glm::vec3> out;
    // Walks depth first in sibling order. The result therefore depends on the order and number of
    // objects as well as on their positions, and two snapshots compare element by element only
    // while the hierarchy is unchanged.
    const std::function<void(const Engine::SceneObject&)> visit = [&](const Engine::SceneObject& o) {
        out.push_back(o.GetTransform().LocalPosition());
        out.push_back(o.GetTransform().LocalScale());
        for (const Engine::Transform* child : o.GetTransform().Children())
            visit(child->GetSceneObject());
    };
    for (const Engine::SceneObject* o : scene.RootObjects())
        visit(*o);
    return out;
}

struct Change {
    const char* name;
    std::function<void(Screen&)> apply;
    // Whether the change moves an element, not only what is drawn or touched.
    bool places;
};

// Lets GoogleTest print a failing parameter by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Change& c) {
    return out << c.name;
}

// Each entry is applied to a Screen of its own, so entries do not build on one another and can be
// added in any place.
const Change CHANGES[] = {
    {"the panel's size",
     [](Screen& s) {
         s.panel.SetSizeDelta({400, 300});
     },
     true},
    {"the panel's anchored position",
     [](Screen& s) {
         s.panel.SetAnchoredPosition({50, -80});
     },
     true},
    {"the panel's pivot",
     [](Screen& s) {
         s.panel.SetPivot({0, 1});
     },
     true},
    {"the panel's anchors",
     [](Screen& s) {
         s.panel.SetAnchors({0, 0}, {0, 0});
     },
     true},
    {"the panel's Transform moved directly",
     [](Screen& s) {
         // The move bypasses the RectTransform; the layout has to take it over as the new
         // placement instead of writing the old one back.
         s.panel.GetTransform().SetLocalPosition({10, 20, 0});
     },
     true},
    {"the panel's scale",
     [](Screen& s) {
         s.panel.GetTransform().SetLocalScale({2, 2, 1});
     },
     true},
    {"the target moved under its sibling",
     [](Screen& s) { s.target.GetTransform().SetParent(&s.sibling.GetTransform(), false); }, true},
    {"the sibling order", [](Screen& s) { s.target.GetTransform().SetAsLastSibling(); }, false},
    {"the sibling deactivated", [](Screen& s) { s.sibling.GetSceneObject().SetActive(false); }, false},
    {"a hidden element activated", [](Screen& s) { s.hidden.GetSceneObject().SetActive(true); }, false},
    {"the target's image disabled", [](Screen& s) { s.target.SetEnabled(false); }, false},
    {"the target no longer catching touches", [](Screen& s) { s.target.SetRaycastTarget(false); }, false},
    {"the page's group faded further", [](Screen& s) { s.group.SetAlpha(0.25f); }, false},
    {"the page's group letting touches through", [](Screen& s) { s.group.SetBlocksRaycasts(false); }, false},
    {"the page's group disabled", [](Screen& s) { s.group.SetEnabled(false); }, false},
    {"the page's canvas disabled", [](Screen& s) { s.page.SetEnabled(false); }, false},
    {"the page's raycaster disabled",
     [](Screen& s) { s.page.GetComponent<Engine::GraphicRaycaster>()->SetEnabled(false); }, false},
    {"the page sorted on top of everything",
     [](Screen& s) {
         s.page.SetOverrideSorting(true);
         // Above the 1 that the overlay canvas was made with, so the page's elements change their
         // order in the list.
         s.page.SetSortingOrder(5);
     },
     false},
    {"the overlay sorted below", [](Screen& s) { s.over.SetSortingOrder(-1); }, false},
    {"an image added to the panel",
     [](Screen& s) {
         s.ui.MakeImage("New", s.panel, {0, 0}, {50, 50});
     },
     false},
    {"the sibling destroyed",
     [](Screen& s) {
         Engine::Destroy(s.sibling.GetSceneObject());
         // The tick belongs to the change: it gives the destruction a frame to complete before the
         // list is built again.
         s.ui.Tick();
     },
     false},
    {"the screen resized",
     [](Screen& s) {
         // No tick here, so the next Build has to notice the new screen size without a frame in
         // between.
         s.ui.platform.SetScreenSize({1536, 2048});
     },
     true},
    {"the root's reference resolution",
     [](Screen& s) {
         // Half the reference on a 1080 x 1920 screen doubles the scale, whichever side is
         // matched.
         s.root.GetComponent<Engine::CanvasScaler>()->SetReferenceResolution({540, 960});
     },
     true},
    {"the world-space canvas's carrier moved",
     [](Screen& s) {
         s.carrier.GetTransform().SetLocalPosition({3, 0, -2});
     },
     false},
    {"the world-space canvas moved to another carrier",
     [](Screen& s) {
         Engine::SceneObject& other = s.ui.GetScene().CreateObject("Other");
         other.GetTransform().SetLocalPosition({-4, 1, 0});
         // With false the ring keeps its local placement and so jumps to the new carrier in the
         // world; keeping the world placement would leave nothing to see in the list.
         s.ring.GetTransform().SetParent(&other.GetTransform(), false);
     },
     false},
};

class LayoutChangeTest : public ::testing::TestWithParam<Change> {};

// A list built before the change and asked again after it matches one built fresh, and shows the change.
TEST_P(LayoutChangeTest, AKeptDrawListFollowsTheChange) {
    Screen s;
    Engine::CanvasDrawList kept;
    // Fills the list before the change, so that the second Build has old results it could wrongly
    // reuse.
    kept.Build();
    const std::vector<Entry> before = Entries(kept);
    GetParam().apply(s);
    kept.Build();
    Engine::CanvasDrawList fresh;
    fresh.Build();
    EXPECT_EQ(Entries(kept), Entries(fresh));
    // Guards the table itself: a change with no visible effect would pass the comparison above
    // without testing anything.
    EXPECT_NE(Entries(kept), before) << "the change shows in the list";
}

// The frame's layout pass places the elements after the change as a forced pass would.
TEST_P(LayoutChangeTest, TheNextFrameLaysTheChangeOut) {
    Screen s;
    const std::vector<glm::vec3> before = Placements(s.ui.GetScene());
    GetParam().apply(s);
    s.ui.Tick();
    const std::vector<glm::vec3> framed = Placements(s.ui.GetScene());
    // Forces a layout of all three root canvases; the page is not listed because it lies under the
    // first. If the frame had skipped something, these calls would move it and the snapshots would
    // differ.
    s.root.UpdateLayout();
    s.over.UpdateLayout();
    s.ring.UpdateLayout();
    EXPECT_EQ(framed, Placements(s.ui.GetScene()));
    // False only skips this check and does not promise equal snapshots: the reordered sibling, for
    // example, changes the order in which placements are collected.
    if (GetParam().places) {
        EXPECT_NE(framed, before) << "the change moves an element";
    }
}

INSTANTIATE_TEST_SUITE_P(EachChange, LayoutChangeTest, ::testing::ValuesIn(CHANGES));

TEST(LayoutIdleTest, SteadyFramesAndChangesThatMoveNothingKeepTheRevision) {
    Screen s;
    Engine::Text& label =
        s.ui.MakeRect("Label", s.panel, {0, 300}, {300, 60}).GetSceneObject().AddComponent<Engine::Text>();
    Engine::SceneObject& boat = s.ui.GetScene().CreateObject("Boat");
    s.ui.Tick();
    s.ui.Tick();
    // Taken after two frames, so that work left over from creating the label and the boat is not
    // counted against the loop.
    const uint64_t settled = Engine::LayoutRevision::Current();
    for (int i = 0; i < 5; ++i) {
        boat.GetTransform().SetLocalPosition({static_cast<float>(i), 0, 0});
        // The label's rectangle has a fixed size, so new text and colour change what is drawn but
        // not where.
        label.SetText("LEVEL " + std::to_string(i + 1));
        label.SetColor({1, 1, 1, 0.5f});
        s.panel.SetSizeDelta(s.panel.SizeDelta());
        // A fitter that sets the scaler every frame to what it already holds.
        auto* scaler = s.root.GetComponent<Engine::CanvasScaler>();
        scaler->SetMatchWidthOrHeight(scaler->MatchWidthOrHeight());
        scaler->SetMatchMode(scaler->MatchMode());
        scaler->SetReferenceResolution(scaler->ReferenceResolution());
        // Input handling is part of the loop too, and must leave the revision alone.
        s.ui.Tap({300, 830});
    }
    EXPECT_EQ(Engine::LayoutRevision::Current(), settled)
        << "objects no layout reads, drawing-only changes and writes of the same value are not layout "
           "changes";
    // The counterpart to the loop: a real change of scale must move the revision, or a counter
    // that never moves would pass.
    s.target.GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    EXPECT_NE(Engine::LayoutRevision::Current(), settled);
}

TEST(CanvasRootTest, TheRootFollowsReparentingAndCanvasesAddedAbove) {
    Screen s;
    ASSERT_TRUE(s.over.IsRootCanvas());
    s.over.GetTransform().SetParent(&s.page.GetTransform(), false);
    EXPECT_FALSE(s.over.IsRootCanvas());
    EXPECT_EQ(&s.over.RootCanvas(), &s.root);
    // Only the page is moved, yet the overlay below it must now find a different root, so the
    // answer cannot depend on the overlay's own parent alone.
    s.page.GetTransform().SetParent(nullptr, false);
    EXPECT_TRUE(s.page.IsRootCanvas());
    EXPECT_EQ(&s.over.RootCanvas(), &s.page);
    ASSERT_TRUE(s.ring.IsRootCanvas());
    // Here no parent changes at all; a component added to an ancestor is enough to give the ring a
    // new root, and removing it must undo that.
    Engine::Canvas& above = s.carrier.AddComponent<Engine::Canvas>();
    EXPECT_EQ(&s.ring.RootCanvas(), &above);
    Engine::Destroy(above);
    // The reference to the added canvas must not be used after this tick; only the ring is asked
    // from here on.
    s.ui.Tick();
    EXPECT_TRUE(s.ring.IsRootCanvas());
}

} // namespace
