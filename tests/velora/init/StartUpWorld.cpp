/*
 * Runs the start-up in a headless engine and records what the loading raises. The constructor
 * registers the scenes and subscribes to the two loading events; Open then opens the first scene,
 * and the frame methods move time on while the handlers fill the public records.
 */
#include "tests/velora/init/StartUpWorld.h"

#include "tests/velora/init/ReadyReporter.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "velora/init/Initialiser.h"
#include "velora/loading/GameLoading.h"

namespace StartUpTesting {

StartUpWorld::StartUpWorld() : StartUpWorld(Options{}) {}

// The scene builders and event handlers capture this and read the options member, as the parameter
// has been moved from.
StartUpWorld::StartUpWorld(Options worldOptions) : options(std::move(worldOptions)) {
    Engine::PreferenceStore::Open();
    runtime.Scenes().AddToBuild({"Loading",
                                 [this](Engine::Scene& scene) {
                                     scene.CreateObject("Initialiser")
                                         .AddComponent<Velora::Initialiser>(options.settings, options.screen);
                                 },
                                 0.0f});
    if (options.withGameScene)
        runtime.Scenes().AddToBuild(
            {"Game",
             [this](Engine::Scene& scene) {
                 // Taken before the controller is created, so it marks the start of the build.
                 gameSceneBuiltTime = Now();
                 scene.CreateObject("Game Controller").AddComponent<ReadyReporter>(options.gameReportsReady);
                 if (options.buildGameScene)
                     options.buildGameScene(scene);
             },
             options.gameLoadSeconds});
    loadingHandler = Velora::GameLoading::OnLoading.Add([this](float state, const std::string& message) {
        reports.push_back({state, message, Now()});
    });
    finishedHandler = Velora::GameLoading::OnLoadingFinished.Add([this] {
        finishedCount++;
        finishedTime = Now();
    });
}

StartUpWorld::~StartUpWorld() {
    // The handlers write to members, so they are removed before those members are destroyed.
    Velora::GameLoading::OnLoading.Remove(loadingHandler);
    Velora::GameLoading::OnLoadingFinished.Remove(finishedHandler);
}

void StartUpWorld::Open() {
    runtime.Scenes().OpenFirstScene();
}

void StartUpWorld::Seconds(float seconds) {
    const float until = Now() + seconds;
    // The tolerance stops rounding in the summed time from costing an extra frame. A part of a
    // frame counts as a whole one: 0.02 seconds takes two.
    while (Now() < until - 1e-4f)
        Frames(1);
}

bool StartUpWorld::FramesUntil(const std::function<bool()>& condition, float maxSeconds) {
    const float until = Now() + maxSeconds;
    // A condition that already holds costs no frame.
    while (!condition() && Now() < until)
        Frames(1);
    return condition();
}

float StartUpWorld::Now() {
    return Engine::Time::RealtimeSinceStartup();
}

std::optional<float> StartUpWorld::StartTime() const {
    for (const LoadingReport& report : reports)
        if (report.message == "Loading.." && report.state == 0.0f)
            return report.time;
    return std::nullopt;
}

std::string StartUpWorld::ActiveSceneName() {
    return runtime.Scenes().ActiveScene().Name();
}

} // namespace StartUpTesting
