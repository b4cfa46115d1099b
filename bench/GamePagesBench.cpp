// The interface of every page of the game built at once (menu, HUD, complete, failed, settings): an idle
// frame, a tap on a control, and a frame in which one element moves, with the heap allocations of each.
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

constexpr int PAGES = 5;
constexpr int PANELS = 4;
constexpr int CONTROLS = 5;
constexpr float FRAME = 1.0f / 60.0f;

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

Engine::RectTransform& Stretched(Engine::Scene& scene, Engine::Transform& parent, glm::vec2 anchorMin,
                                 glm::vec2 anchorMax) {
    Engine::SceneObject& object = scene.CreateObject("Stretched", &parent);
    auto& rect = Engine::RectTransform::Of(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta({0, 0});
    return rect;
}

// Five pages stacked on one root canvas, each a sub-canvas with a fade group and a backdrop, split into
// four panels (two of them sub-canvases of their own) of five drawn controls: a face that takes the tap,
// a shadow, an icon of two shapes, a label and a badge. 625 graphics in all.
struct GamePages {
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime{platform};
    Engine::RectTransform* moving = nullptr;
    int clicks = 0;

    GamePages() {
        runtime.Scenes().AddToBuild({"Bench", {}, 0});
        runtime.Scenes().OpenFirstScene();
        Engine::Scene& scene = runtime.Scenes().ActiveScene();
        Engine::SceneObject& root = scene.CreateObject("Canvas");
        Engine::RectTransform::Of(root);
        root.AddComponent<Engine::Canvas>();
        root.AddComponent<Engine::CanvasScaler>();
        root.AddComponent<Engine::GraphicRaycaster>();
        for (int p = 0; p < PAGES; ++p) {
            Engine::SceneObject& page =
                Stretched(scene, root.GetTransform(), {0, 0}, {1, 1}).GetSceneObject();
            page.AddComponent<Engine::Canvas>();
            page.AddComponent<Engine::GraphicRaycaster>();
            page.AddComponent<Engine::CanvasGroup>();
            page.AddComponent<Engine::Image>().SetColor({0, 0, 0, 0.4f});
            for (int n = 0; n < PANELS; ++n) {
                const glm::vec2 corner(0.5f * static_cast<float>(n % 2), 0.5f * static_cast<float>(n / 2));
                Engine::SceneObject& panel =
                    Stretched(scene, page.GetTransform(), corner, corner + glm::vec2(0.5f)).GetSceneObject();
                panel.AddComponent<Engine::Image>();
                if (n % 2 == 1) {
                    panel.AddComponent<Engine::Canvas>();
                    panel.AddComponent<Engine::GraphicRaycaster>();
                }
                for (int c = 0; c < CONTROLS; ++c)
                    AddControl(scene, panel.GetTransform(), {40.0f, 40.0f + 180.0f * static_cast<float>(c)});
            }
        }
        runtime.Tick(FRAME);
    }

    void AddControl(Engine::Scene& scene, Engine::Transform& panel, glm::vec2 at) {
        Element(scene, panel, at + glm::vec2(6, -6), {400, 150})
            .GetSceneObject()
            .AddComponent<Engine::Image>();
        Engine::RectTransform& face = Element(scene, panel, at, {400, 150});
        face.GetSceneObject().AddComponent<Engine::Image>();
        Engine::RectTransform& icon = Element(scene, face.GetTransform(), {20, 25}, {100, 100});
        icon.GetSceneObject().AddComponent<Engine::Image>();
        Element(scene, icon.GetTransform(), {30, 30}, {40, 40})
            .GetSceneObject()
            .AddComponent<Engine::Image>();
        auto& text = Element(scene, face.GetTransform(), {140, 45}, {240, 60})
                         .GetSceneObject()
                         .AddComponent<Engine::Text>();
        text.SetText("PLAY");
        text.SetRaycastTarget(false);
        Engine::RectTransform& badge = Element(scene, face.GetTransform(), {360, 110}, {50, 50});
        badge.GetSceneObject().AddComponent<Engine::Image>();
        // A toggle: the click turns its label over, which changes nothing that is laid out.
        face.GetSceneObject().AddComponent<Engine::Button>().onClick.Add([this, &text] {
            ++clicks;
            text.SetText(clicks % 2 == 0 ? "ON" : "OFF");
        });
        moving = &badge;
    }
};

void ReportAllocations(benchmark::State& state, long long before) {
    const long long perIteration =
        (Engine::AllocationCounter::Count() - before) / static_cast<long long>(state.iterations());
    state.counters["allocs_per_iter"] = static_cast<double>(perIteration);
    if (perIteration != 0)
        state.SkipWithError("steady-state frame allocated");
}

void CountGraphics(benchmark::State& state) {
    Engine::CanvasDrawList list;
    list.Build();
    state.counters["graphics"] = static_cast<double>(list.Items().size());
}

// A frame in which nothing changes: the frame loop and the interface's check that nothing did.
void BM_PagesIdleFrame(benchmark::State& state) {
    GamePages pages;
    pages.runtime.Tick(FRAME);
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state)
        pages.runtime.Tick(FRAME);
    ReportAllocations(state, before);
    CountGraphics(state);
}
BENCHMARK(BM_PagesIdleFrame);

// A tap (press, release, click) on a control of the top page, dispatched alone.
void BM_PagesTapDispatch(benchmark::State& state) {
    GamePages pages;
    const std::vector<Engine::PointerEvent> tap = {
        {Engine::PointerEvent::Type::Down, {200, 100}, 0, false},
        {Engine::PointerEvent::Type::Up, {200, 100}, 0, false},
    };
    Engine::EventSystem& events = pages.runtime.UIEvents();
    events.Process(tap);
    const int clicksBefore = pages.clicks;
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state)
        events.Process(tap);
    ReportAllocations(state, before);
    if (pages.clicks - clicksBefore != static_cast<int>(state.iterations()))
        state.SkipWithError("the tap missed the control");
}
BENCHMARK(BM_PagesTapDispatch);

// A whole frame with a tap in it.
void BM_PagesFrameWithTap(benchmark::State& state) {
    GamePages pages;
    pages.platform.PointerDown({200, 100});
    pages.platform.PointerUp({200, 100});
    pages.runtime.Tick(FRAME);
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state) {
        pages.platform.PointerDown({200, 100});
        pages.platform.PointerUp({200, 100});
        pages.runtime.Tick(FRAME);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_PagesFrameWithTap);

// A frame in which one badge slides, as under a tween: the whole interface is laid out again and the
// event system's draw list rebuilt at the next touch; here a renderer's list is rebuilt each frame too.
void BM_PagesFrameWithAMovingElement(benchmark::State& state) {
    GamePages pages;
    Engine::CanvasDrawList list;
    list.Build();
    float x = 360.0f;
    const long long before = Engine::AllocationCounter::Count();
    for (auto _ : state) {
        x = x > 380.0f ? 360.0f : x + 1.0f;
        pages.moving->SetAnchoredPosition({x, 110.0f});
        pages.runtime.Tick(FRAME);
        list.Build();
        benchmark::DoNotOptimize(list.Items().data());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_PagesFrameWithAMovingElement);

} // namespace
