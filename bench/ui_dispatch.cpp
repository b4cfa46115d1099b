// Pointer dispatch and layout over a store-sized interface: pages of buttons on sub-canvases.
#include "engine/diagnostics/AllocationCounter.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int PAGES = 6;
constexpr int ROWS = 8;
constexpr int COLUMNS = 3;

// Anchors and pivot all sit at (0, 0), so position is the offset from the parent's corner to the
// element's own corner, and the size delta is its full size rather than a difference from the
// parent.
Engine::RectTransform& Element(Engine::Scene& scene, Engine::Transform& parent, glm::vec2 position,
                               glm::vec2 size) {
    Engine::SceneObject& object = scene.CreateObject("Element", &parent);
    auto& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Six stacked pages of 24 buttons, each a background image with an icon, a price label and a badge.
struct Store {
    // The platform must stay ahead of the runtime, which is built on it and has to be destroyed
    // first.
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime{platform};
    // The buttons' handlers reach this through a captured this pointer, so a Store has to stay at
    // the address where it was built.
    int clicks = 0;

    Store() {
        runtime.Scenes().AddToBuild({"Bench", {}, 0});
        runtime.Scenes().OpenFirstScene();
        Engine::Scene& scene = runtime.Scenes().ActiveScene();
        Engine::SceneObject& root = scene.CreateObject("Canvas");
        Engine::RectTransform::Of(root);
        root.AddComponent<Engine::Canvas>();
        root.AddComponent<Engine::CanvasScaler>();
        root.AddComponent<Engine::GraphicRaycaster>();
        for (int p = 0; p < PAGES; ++p) {
            Engine::SceneObject& page = scene.CreateObject("Page", &root.GetTransform());
            auto& pageRect = Engine::RectTransform::Of(page);
            // Anchors at opposite corners with a zero size delta make each page exactly as large
            // as the canvas, so all six lie on top of one another.
            pageRect.SetAnchors({0, 0}, {1, 1});
            pageRect.SetSizeDelta({0, 0});
            page.AddComponent<Engine::Canvas>();
            page.AddComponent<Engine::GraphicRaycaster>();
            page.AddComponent<Engine::CanvasGroup>();
            page.AddComponent<Engine::Image>().SetColor({0, 0, 0, 0.5f});
            for (int r = 0; r < ROWS; ++r)
                for (int c = 0; c < COLUMNS; ++c) {
                    // The steps are the cell size plus a gap: 300 + 40 across and 200 + 20 up the
                    // rows. Column 0, row 1 covers x 40 to 340 and y 320 to 520; the last cell
                    // starts at (720, 1640).
                    const glm::vec2 at(40.0f + 340.0f * float(c), 100.0f + 220.0f * float(r));
                    Engine::RectTransform& cell = Element(scene, page.GetTransform(), at, {300, 200});
                    cell.GetSceneObject().AddComponent<Engine::Image>();
                    cell.GetSceneObject().AddComponent<Engine::Button>().onClick.Add([this] { ++clicks; });
                    Element(scene, cell.GetTransform(), {20, 60}, {120, 120})
                        .GetSceneObject()
                        .AddComponent<Engine::Image>();
                    // With the background, icon and badge this makes four graphics a cell. Adding
                    // the page's own image gives 97 a page and 582 in the whole store.
                    auto& price = Element(scene, cell.GetTransform(), {150, 20}, {130, 40})
                                      .GetSceneObject()
                                      .AddComponent<Engine::Text>();
                    price.SetText("250");
                    // Takes the label out of pointer hits, so a press on the price is left to the
                    // graphics beneath it.
                    price.SetRaycastTarget(false);
                    Element(scene, cell.GetTransform(), {260, 160}, {30, 30})
                        .GetSceneObject()
                        .AddComponent<Engine::Image>();
                }
        }
        // Runs one whole frame, so each benchmark starts from an interface that has already been
        // through its first update and layout.
        runtime.Tick(1.0f / 60.0f);
    }
};

// Fails the benchmark when the steady state allocates. The division is between integers, so a few
// one-off allocations are tolerated: 900 over 1000 iterations gives 0 and passes, 1000 gives 1 and
// is reported as an error.
void ReportAllocations(benchmark::State& state, long long before) {
    const long long perIteration =
        (Engine::AllocationCounter::Count() - before) / static_cast<long long>(state.iterations());
    state.counters["allocs_per_iter"] = static_cast<double>(perIteration);
    if (perIteration != 0)
        state.SkipWithError("steady-state dispatch allocated");
}

// A tap (press and release with a click) on a button of the top page, dispatched alone.
void BM_TapDispatch(benchmark::State& state) {
    Store store;
    const std::vector<Engine::PointerEvent> tap = {
        {Engine::PointerEvent::Type::Down, {200, 500}, 0, false},
        {Engine::PointerEvent::Type::Up, {200, 500}, 0, false},
    };
    Engine::EventSystem& events = store.runtime.UIEvents();
    // One tap goes through before the count is read, so whatever the first dispatch has to
    // allocate is left out.
    events.Process(tap);
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state)
        events.Process(tap);
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(store.clicks);
}
BENCHMARK(BM_TapDispatch);

// A whole frame with a tap in it: input, updates, the per-frame layout pass.
void BM_FrameWithTap(benchmark::State& state) {
    Store store;
    // The same warm-up for the whole path: the tap enters at the platform and the tick carries it
    // through, as in the measured loop.
    store.platform.PointerDown({200, 500});
    store.platform.PointerUp({200, 500});
    store.runtime.Tick(1.0f / 60.0f);
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state) {
        // Press and release are both handed over before the tick, so one frame has the complete
        // tap to deal with.
        store.platform.PointerDown({200, 500});
        store.platform.PointerUp({200, 500});
        store.runtime.Tick(1.0f / 60.0f);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_FrameWithTap);

// A frame without input: what an idle interface costs every frame.
void BM_IdleFrame(benchmark::State& state) {
    Store store;
    // No extra warm-up is needed here beyond the tick at the end of Store's constructor.
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state)
        store.runtime.Tick(1.0f / 60.0f);
    ReportAllocations(state, before);
}
BENCHMARK(BM_IdleFrame);

// Building the draw list, as a renderer would each frame; nothing changed since the last build.
void BM_DrawListBuild(benchmark::State& state) {
    Store store;
    Engine::CanvasDrawList list;
    // The first build fills the list from empty; the measured ones can reuse the storage it left.
    list.Build();
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state) {
        list.Build();
        benchmark::DoNotOptimize(list.Items().data());
    }
    ReportAllocations(state, before);
    // Set after the report, so that adding this counter is not taken for an allocation by the
    // build.
    state.counters["graphics"] = static_cast<double>(list.Items().size());
}
BENCHMARK(BM_DrawListBuild);

// Building the draw list after an element moved: the whole list is laid out and collected again.
void BM_DrawListRebuild(benchmark::State& state) {
    Store store;
    Engine::CanvasDrawList list;
    list.Build();
    // Takes the last graphic collected, so the list must not be empty. The reference is to the
    // transform in the scene, not to the list's item, and so outlasts the rebuilding of the list.
    Engine::Transform& moved = list.Items().back().graphic->GetTransform();
    float x = 0.0f;
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state) {
        // Steps x through 1, 2 and so on to 11, then back to 0. It differs from the previous value
        // on every pass, so each build has a real change to deal with.
        x = x > 10.0f ? 0.0f : x + 1.0f;
        moved.SetLocalPosition({x, 0.0f, 0.0f});
        list.Build();
        benchmark::DoNotOptimize(list.Items().data());
    }
    ReportAllocations(state, before);
    state.counters["graphics"] = static_cast<double>(list.Items().size());
}
BENCHMARK(BM_DrawListRebuild);

} // namespace
