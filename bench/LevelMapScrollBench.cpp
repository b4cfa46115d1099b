// A finger scrolling the level map of 500 levels up and down in the whole game: the frame's cost with
// the map's stops recycled as they pass, and the heap allocations of each frame.
#include "content/scenes/GameRuntime.h"
#include "engine/diagnostics/AllocationCounter.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/UILevelMapNode.h"
#include "velora/ui/UIController.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Velora;
using namespace Velora::Tidewatch;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int LEVELS = 500;
// Screen pixels the finger moves a frame, and frames before it turns: far enough that stops keep
// passing through the view.
constexpr float FINGER_STEP = 6.0f;
constexpr int FRAMES_EACH_WAY = 90;

Content::GameStartOptions NoVideos() {
    Content::GameStartOptions options;
    options.rewardedVideos = Content::RewardedAdsSource::Off;
    return options;
}

struct MapOnScreen {
    MapOnScreen() {
        runtime.Tick(FRAME);
        UIController::ShowPage<UILevelMap>();
        runtime.Tick(FRAME);
        Map().SetLevelCount(LEVELS);
        Map().scroll->ScrollTo(0.0f);
        // Low in the view, so that the finger's whole way up stays on it.
        const Engine::Rect view = Map().scroll->viewport->WorldRect();
        finger = {view.Center().x, view.min.y + view.Height() * 0.1f};
        platform.PointerDown(finger, 0, true);
        runtime.Tick(FRAME);
    }
    static UILevelMap& Map() { return *UIController::GetPage<UILevelMap>(); }

    // One frame of the finger moving on, turning back at the end of its way.
    void DragFrame() {
        if (++frame % FRAMES_EACH_WAY == 0)
            direction = -direction;
        finger.y += direction * FINGER_STEP;
        platform.PointerMove(finger, 0, true);
        runtime.Tick(FRAME);
        const float offset = Map().scroll->ScrollOffset();
        travelled += offset > lastOffset ? offset - lastOffset : lastOffset - offset;
        lastOffset = offset;
    }

    Engine::HeadlessPlatform platform;
    // No rewarded videos: the ad network's reloads would allocate now and then whatever the page does.
    Content::GameRuntime game{platform, {}, NoVideos()};
    Engine::Runtime& runtime = game.Runtime();
    glm::vec2 finger{0.0f};
    float direction = 1.0f;
    int frame = 0;
    float lastOffset = 0.0f;
    // Canvas units the map has moved, both ways together.
    float travelled = 0.0f;
};

void BM_LevelMapDragFrame(benchmark::State& state) {
    MapOnScreen map;
    // One whole way and back first, so every node has shown a stop and every buffer has grown.
    for (int i = 0; i < 2 * FRAMES_EACH_WAY; ++i)
        map.DragFrame();
    const float travelledBefore = map.travelled;
    // Counted round each frame alone, so that the benchmark loop's own bookkeeping is left out.
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = Engine::AllocationCounter::Count();
        map.DragFrame();
        allocations += Engine::AllocationCounter::Count() - before;
    }
    const double perFrame = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = perFrame;
    const float travelled = map.travelled - travelledBefore;
    state.counters["units_per_frame"] =
        static_cast<double>(travelled) / static_cast<double>(state.iterations());
    state.counters["nodes"] = static_cast<double>(MapOnScreen::Map().nodes.size());
    state.counters["stops"] = static_cast<double>(MapOnScreen::Map().LevelCount());
    if (allocations != 0)
        state.SkipWithError("scrolling the map allocated");
    // At least a pixel a frame: the finger really moves the map.
    if (travelled < static_cast<float>(state.iterations()))
        state.SkipWithError("the finger did not scroll the map");
}
BENCHMARK(BM_LevelMapDragFrame)->Unit(benchmark::kMicrosecond);

} // namespace
