/*
 * Checks which interface element receives a pointer press, release and click. Each test builds
 * canvases and images in a headless world, feeds pointer events to the platform and ticks, which
 * makes the event system find the topmost graphic under the point and pass the event to a handler
 * on it or above it. Recorder components append what they receive to one shared log, so comparing
 * that log checks both the receiver and the order. Images without a handler stand in for plain
 * graphics whose events should travel up to a parent.
 */
#include "tests/engine/ui/UIWorld.h"

#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Writes every pointer event it receives into a shared log.
class Recorder : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler {
public:
    // Keeps the address of the caller's log, not a copy, so that several recorders write into one
    // list in the order of arrival.
    Recorder(Log& log, std::string name) : log(&log), name(std::move(name)) {}
    void OnPointerDown(const Engine::PointerEventData&) override { log->push_back(name + " down"); }
    void OnPointerUp(const Engine::PointerEventData&) override { log->push_back(name + " up"); }
    void OnPointerClick(const Engine::PointerEventData&) override { log->push_back(name + " click"); }

private:
    Log* log;
    std::string name;
};

// The fixed order of a complete tap: the click comes after the release, not before it.
Log Tapped(const std::string& name) {
    return {name + " down", name + " up", name + " click"};
}

// Takes the first log by value, so it can be extended and returned without changing the caller's.
Log Then(Log first, const Log& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A world with a shared log of recorded pointer events.
struct Stage {
    TestSupport::UIWorld ui;
    Log log;

    // The recorder sits on the image's own object, so a hit on the image finds its handler at
    // once. Images made directly through ui have no recorder and let events pass to their parents.
    Engine::Image& Recorded(const std::string& name, Engine::Component& parent, glm::vec2 position,
                            glm::vec2 size) {
        Engine::Image& image = ui.MakeImage(name, parent, position, size);
        image.GetSceneObject().AddComponent<Recorder>(log, name);
        return image;
    }
    // Queues the event and runs a frame, since nothing is dispatched before the tick. Press and
    // Release therefore always fall into different frames.
    void Press(glm::vec2 point) {
        ui.platform.PointerDown(point);
        ui.Tick();
    }
    void Release(glm::vec2 point) {
        ui.platform.PointerUp(point);
        ui.Tick();
    }
};

// One screen-space canvas: a full-screen panel, a button on it, and a later sibling overlapping the button.
struct Screen {
    Engine::Canvas* canvas;
    Engine::Image* panel;
    Engine::Image* button;
    Engine::Image* overlay;
};

struct TargetCase {
    const char* name;
    // Runs after the whole hierarchy is built and before the tap.
    std::function<void(Screen&)> change;
    glm::vec2 point;
    Log log;
};

// The button covers (100, 100) to (400, 600) and the overlay (0, 0) to (200, 200), so (150, 150)
// lies in both and the overlay wins as long as it can be hit. At (150, 600) the button's upper
// edge no longer counts as inside, and the panel takes the tap. An empty expected log means that
// not even the panel was reached.
TEST(EventSystemTest, TheTopMostGraphicThatCatchesTouchesTakesThePress) {
    const TargetCase cases[] = {
        {"later sibling on top", [](Screen&) {}, {150, 150}, Tapped("overlay")},
        {"outside the overlay", [](Screen&) {}, {250, 560}, Tapped("button")},
        {"upper edge is outside", [](Screen&) {}, {150, 600}, Tapped("panel")},
        {"lower edge is inside", [](Screen&) {}, {150, 500}, Tapped("button")},
        {"empty screen", [](Screen&) {}, {900, 1800}, Tapped("panel")},
        {"not a raycast target",
         [](Screen& s) { s.overlay->SetRaycastTarget(false); },
         {150, 150},
         Tapped("button")},
        {"inactive overlay",
         [](Screen& s) { s.overlay->GetSceneObject().SetActive(false); },
         {150, 150},
         Tapped("button")},
        {"disabled graphic", [](Screen& s) { s.overlay->SetEnabled(false); }, {150, 150}, Tapped("button")},
        {"transparent overlay still catches",
         [](Screen& s) {
             // Alpha 0 makes the overlay invisible, but catching touches depends on its area and
             // its raycast flag, not on its colour.
             s.overlay->SetColor({0, 0, 0, 0});
         },
         {150, 150},
         Tapped("overlay")},
        {"group lets touches through",
         [](Screen& s) {
             s.overlay->GetSceneObject().AddComponent<Engine::CanvasGroup>().SetBlocksRaycasts(false);
         },
         {150, 150},
         Tapped("button")},
        {"overlay moved behind",
         [](Screen& s) { s.overlay->GetTransform().SetAsFirstSibling(); },
         {150, 150},
         Tapped("button")},
        {"shrunk to nothing",
         [](Screen& s) {
             s.overlay->GetTransform().SetLocalScale({0, 0, 0});
             // One flat axis in the plane of the canvas is enough to leave no area. Both elements
             // are shrunk, so only the panel remains under the point.
             s.button->GetTransform().SetLocalScale({1, 0, 1});
         },
         {150, 150},
         Tapped("panel")},
        {"flattened in depth still catches",
         [](Screen& s) {
             // Zero depth leaves width and height alone, so the overlay keeps its area and still
             // catches.
             s.overlay->GetTransform().SetLocalScale({1, 1, 0});
         },
         {150, 150},
         Tapped("overlay")},
        {"raycaster disabled",
         [](Screen& s) { s.canvas->GetComponent<Engine::GraphicRaycaster>()->SetEnabled(false); },
         {150, 150},
         {}},
        {"canvas disabled", [](Screen& s) { s.canvas->SetEnabled(false); }, {150, 150}, {}},
        {"world-space canvas",
         [](Screen& s) { s.canvas->SetRenderMode(Engine::Canvas::Mode::WorldSpace); },
         {150, 150},
         {}},
    };
    for (const TargetCase& c : cases) {
        // A new world for each case, so that neither a change nor a log entry carries over to the
        // next.
        Stage stage;
        Screen screen;
        screen.canvas = &stage.ui.MakeCanvas("Canvas");
        screen.panel = &stage.Recorded("panel", *screen.canvas, {0, 0}, {1080, 1920});
        screen.button = &stage.Recorded("button", *screen.panel, {100, 100}, {300, 500});
        // Shares its parent with the button and is created after it; that sibling order is what
        // puts it on top.
        screen.overlay = &stage.Recorded("overlay", *screen.panel, {0, 0}, {200, 200});
        c.change(screen);
        stage.ui.Tap(c.point);
        EXPECT_EQ(stage.log, c.log) << c.name;
    }
}

TEST(EventSystemTest, EventsBubbleToTheNearestParentWithAHandler) {
    Stage stage;
    // Binds references to the stage's members, so log shows entries as they arrive; a copy would
    // stay empty.
    auto& [ui, log] = stage;
    Engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    Engine::Image& outer = stage.Recorded("outer", canvas, {0, 0}, {1080, 1920});
    Engine::Image& row = stage.Recorded("row", outer, {0, 0}, {1080, 400});
    Engine::Image& label = ui.MakeImage("label", row, {10, 10}, {100, 50});
    ui.MakeImage("icon", label, {0, 0}, {20, 20});

    // The point hits the icon, which spans (10, 10) to (30, 30) on screen. Neither it nor the
    // label has a handler, so the row takes the events and they go no further: outer records
    // nothing.
    ui.Tap({15, 15});
    EXPECT_EQ(log, Tapped("row"));
    log.clear();
    // Switches off the handler only. The row's image stays in place, and the search simply walks
    // past it to outer.
    row.GetComponent<Recorder>()->SetEnabled(false);
    ui.Tap({15, 15});
    EXPECT_EQ(log, Tapped("outer"));
}

TEST(EventSystemTest, ClickNeedsTheReleaseOverTheSameHandler) {
    Stage stage;
    auto& [ui, log] = stage;
    Engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    Engine::Image& left = stage.Recorded("left", canvas, {0, 0}, {500, 500});
    stage.Recorded("right", canvas, {500, 0}, {500, 500});
    ui.MakeImage("left icon", left, {300, 0}, {200, 200});

    stage.Press({100, 100});
    // Lands on the right element, which must hear nothing: the release belongs to whoever took the
    // press.
    stage.Release({700, 100});
    EXPECT_EQ(log, (Log{"left down", "left up"}))
        << "the release goes to the pressed element, without a click";
    log.clear();

    stage.Press({100, 100});
    ui.platform.PointerMove({400, 100});
    // Point (400, 100) is over the icon, which spans x from 300 to 500 inside the left element.
    // Press and release hit different graphics but lead to the same handler, so it is a click.
    stage.Release({400, 100});
    EXPECT_EQ(log, Tapped("left")) << "a child of the same handler counts as the same element";
    log.clear();

    stage.Press({100, 100});
    stage.Release({100, 1500});
    EXPECT_EQ(log, (Log{"left down", "left up"})) << "released over nothing";
    log.clear();

    stage.Press({100, 1500});
    stage.Release({100, 100});
    // The left element gets no release either, as no press was ever assigned to it.
    EXPECT_TRUE(log.empty()) << "a press that hit nothing clicks nothing";
}

TEST(EventSystemTest, OnlyThePrimaryPointerIsDispatched) {
    Stage stage;
    auto& [ui, log] = stage;
    Engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    stage.Recorded("a", canvas, {0, 0}, {500, 500});
    stage.Recorded("b", canvas, {500, 0}, {500, 500});

    ui.platform.PointerDown({100, 100}, 3, true);
    ui.Tick();
    // Pointer 3 is still held on a, so the complete tap of pointer 4 and the next press, all over
    // b, must be dropped. Only when pointer 3 lifts does a get its release and click.
    ui.platform.PointerDown({700, 100}, 4, true);
    ui.platform.PointerUp({700, 100}, 4, true);
    ui.platform.PointerDown({700, 100});
    ui.Tick();
    ui.platform.PointerUp({100, 100}, 3, true);
    ui.Tick();
    EXPECT_EQ(log, Tapped("a"));
}

TEST(EventSystemTest, PressAndReleaseInOneFrameIsAClick) {
    Stage stage;
    auto& [ui, log] = stage;
    Engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    stage.Recorded("a", canvas, {0, 0}, {500, 500});
    ui.platform.PointerDown({10, 10});
    ui.platform.PointerUp({10, 10});
    ui.platform.PointerDown({20, 20});
    ui.platform.PointerUp({20, 20});
    // All four events go out in this one tick, in the order they were queued, so the second tap is
    // neither lost nor merged with the first.
    ui.Tick();
    EXPECT_EQ(log, Then(Tapped("a"), Tapped("a")));
}

// Hides its own object when pressed.
class HideOnPress : public Engine::Component,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerClickHandler {
public:
    int clicks = 0;
    // Deactivates the object while the press is being dispatched, so by the time of the release
    // the element that took the press is gone.
    void OnPointerDown(const Engine::PointerEventData&) override { GetSceneObject().SetActive(false); }
    void OnPointerClick(const Engine::PointerEventData&) override { ++clicks; }
};

TEST(EventSystemTest, AnElementHiddenByItsPressIsNotClicked) {
    Stage stage;
    auto& [ui, log] = stage;
    Engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    stage.Recorded("panel", canvas, {0, 0}, {1080, 1920});
    Engine::Image& popup = ui.MakeImage("popup", canvas, {0, 0}, {500, 500});
    auto& hide = popup.GetSceneObject().AddComponent<HideOnPress>();
    // Once the popup is hidden, the release happens over the panel. The panel did not take the
    // press, so it must get neither the release nor a click.
    ui.Tap({100, 100});
    EXPECT_EQ(hide.clicks, 0);
    // Shows that the press did arrive; otherwise zero clicks would prove nothing.
    EXPECT_FALSE(popup.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(log.empty());
}

struct SortCase {
    const char* name;
    int firstOrder;
    int secondOrder;
    const char* winner;
};

// Both images cover the same square, so only the canvas order can decide. The first canvas wins
// with 5 against 0; at 3 against 3 the one created later wins.
TEST(EventSystemTest, CanvasesStackBySortingOrderThenCreation) {
    const SortCase cases[] = {
        {"higher order on top", 5, 0, "first"},
        {"negative below", -1, 0, "second"},
        {"equal order: later canvas on top", 3, 3, "second"},
    };
    for (const SortCase& c : cases) {
        TestSupport::UIWorld world;
        Log events;
        Engine::Canvas& first = world.MakeCanvas("First", c.firstOrder);
        world.MakeImage("first", first, {0, 0}, {500, 500})
            .GetSceneObject()
            .AddComponent<Recorder>(events, "first");
        Engine::Canvas& second = world.MakeCanvas("Second", c.secondOrder);
        world.MakeImage("second", second, {0, 0}, {500, 500})
            .GetSceneObject()
            .AddComponent<Recorder>(events, "second");
        world.Tap({100, 100});
        EXPECT_EQ(events, Tapped(c.winner)) << c.name;
    }
}

TEST(EventSystemTest, SubCanvasesDrawInTheirParentsOrderUnlessTheyOverrideIt) {
    Stage stage;
    auto& [ui, log] = stage;
    Engine::Canvas& pages = ui.MakeCanvas("Pages", 0);
    Engine::Canvas& page = ui.MakeSubCanvas("Page", pages);
    stage.Recorded("page", page, {0, 0}, {500, 500});
    Engine::Canvas& popups = ui.MakeCanvas("Popups", 10);
    stage.Recorded("popup", popups, {0, 0}, {500, 500});

    // The page has no order of its own yet and counts with its parent's 0, so the popup canvas at
    // 10 lies above it.
    ui.Tap({100, 100});
    EXPECT_EQ(log, Tapped("popup"));
    log.clear();
    // From here the page is sorted by its own number instead of its parent's, and 999 beats 10.
    page.SetOverrideSorting(true);
    page.SetSortingOrder(999);
    ui.Tap({100, 100});
    EXPECT_EQ(log, Tapped("page"));
}

TEST(EventSystemTest, ADisabledSubCanvasHidesAndBlocksItsChildren) {
    Stage stage;
    auto& [ui, log] = stage;
    Engine::Canvas& root = ui.MakeCanvas("Root");
    stage.Recorded("background", root, {0, 0}, {1080, 1920});
    Engine::Canvas& page = ui.MakeSubCanvas("Page", root);
    Engine::Image& button = stage.Recorded("button", page, {0, 0}, {500, 500});
    Engine::Canvas& popup = ui.MakeSubCanvas("Popup", page);
    // Gives the popup its own place in the order, to show that this does not free it from the
    // state of the page it is nested in.
    popup.SetOverrideSorting(true);
    popup.SetSortingOrder(50);
    Engine::Image& popupButton = stage.Recorded("popup button", popup, {600, 0}, {400, 400});

    page.SetEnabled(false);
    EXPECT_FALSE(button.IsDrawn());
    EXPECT_FALSE(popupButton.IsDrawn()) << "a sub-canvas with its own order still lives inside the page";
    ui.Tap({100, 100});
    // Inside the popup button, which spans x from 600 to 1000. With the page disabled, the tap
    // falls through to the background.
    ui.Tap({700, 100});
    EXPECT_EQ(log, Then(Tapped("background"), Tapped("background")));
    log.clear();

    page.SetEnabled(true);
    EXPECT_TRUE(button.IsDrawn());
    ui.Tap({100, 100});
    EXPECT_EQ(log, Tapped("button"));
    log.clear();

    // The page's own receiver off: its graphics ignore touches, the nested popup's receiver still works.
    page.GetComponent<Engine::GraphicRaycaster>()->SetEnabled(false);
    // The root canvas still has its receiver, so the background catches what the page's button now
    // ignores.
    ui.Tap({100, 100});
    ui.Tap({700, 100});
    EXPECT_EQ(log, Then(Tapped("background"), Tapped("popup button")));
}

struct ButtonCase {
    const char* name;
    std::function<void(Engine::Button&)> change;
    int clicks;
    // What the panel behind the button records, which shows the events the button did not keep.
    Log parentLog;
};

// Each kind of event looks for its own handler. The button takes clicks only, so press and release
// always travel up to the panel. A button that is not interactable still swallows the click
// without reporting it; once the component itself is disabled, the click reaches the panel too.
TEST(EventSystemTest, ButtonsClickOnlyWhileInteractable) {
    const ButtonCase cases[] = {
        {"interactable", [](Engine::Button&) {}, 1, {"panel down", "panel up"}},
        {"not interactable: taken, not passed on",
         [](Engine::Button& b) { b.SetInteractable(false); },
         0,
         {"panel down", "panel up"}},
        {"group forbids interaction",
         [](Engine::Button& b) {
             b.GetSceneObject().AddComponent<Engine::CanvasGroup>().SetInteractable(false);
         },
         0,
         {"panel down", "panel up"}},
        {"button component disabled: the click goes on up", [](Engine::Button& b) { b.SetEnabled(false); }, 0,
         Tapped("panel")},
    };
    for (const ButtonCase& c : cases) {
        Stage stage;
        Engine::Image& panel = stage.Recorded("panel", stage.ui.MakeCanvas("Canvas"), {0, 0}, {1080, 1920});
        Engine::Image& image = stage.ui.MakeImage("button", panel, {100, 100}, {200, 100});
        auto& button = image.GetSceneObject().AddComponent<Engine::Button>();
        int clicks = 0;
        button.onClick.Add([&] { ++clicks; });
        c.change(button);
        stage.ui.Tap({150, 150});
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_EQ(stage.log, c.parentLog) << c.name;
    }
}

TEST(EventSystemTest, PointerOverInterfaceFollowsTheLastPosition) {
    Stage stage;
    auto& [ui, log] = stage;
    Engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    // A plain image without any handler: being over a graphic is enough to count.
    ui.MakeImage("button", canvas, {0, 0}, {200, 200});
    EXPECT_FALSE(ui.runtime.UIEvents().IsPointerOverUI());
    // The new position takes effect in the following tick, without any button or finger being
    // down.
    ui.platform.PointerMove({100, 100});
    ui.Tick();
    EXPECT_TRUE(ui.runtime.UIEvents().IsPointerOverUI());
    ui.platform.PointerMove({500, 100});
    ui.Tick();
    EXPECT_FALSE(ui.runtime.UIEvents().IsPointerOverUI());
}

TEST(EventSystemTest, ScaledCanvasMapsScreenPixelsToElements) {
    Stage stage;
    auto& [ui, log] = stage;
    ui.platform.SetScreenSize({1536, 2048});
    Engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    Engine::SceneObject& object = ui.GetScene().CreateObject("corner", &canvas.GetTransform());
    auto& rect = Engine::RectTransform::Of(object);
    // Anchors and pivot both sit at the upper right, so the element touches that corner of the
    // screen and grows left and down from it.
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({100, 100});
    object.AddComponent<Engine::Image>();
    object.AddComponent<Recorder>(log, "corner");
    // 100 canvas units are 142 pixels here.
    ui.Tap({1536 - 140, 2048 - 140});
    // 145 pixels from the right edge is 3 beyond the element's 142, so only the first tap, at 140,
    // may be logged. With unscaled sizes both would miss.
    ui.Tap({1536 - 145, 2048 - 10});
    EXPECT_EQ(log, Tapped("corner"));
}

} // namespace
