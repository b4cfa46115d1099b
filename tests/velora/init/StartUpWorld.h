#pragma once

#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TemporaryDataDirectory.h"
#include "tests/velora/init/StartUpTemplates.h"
#include "velora/init/ScreenSettings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace StartUpTesting {

/// A headless run of the two-scene game: a loading scene holding the initialiser with the given settings,
/// then (unless left out) a game scene that takes a while to load and whose controller reports ready.
/// Preferences and saves go to a temporary folder. Everything the loading raises is recorded.
class StartUpWorld {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    /// One OnLoading raise, with the real time it came at.
    struct LoadingReport {
        float state;
        std::string message;
        float time;
    };

    struct Options {
        std::shared_ptr<Velora::ProjectInitSettings> settings = DefaultInitSettings();
        Velora::ScreenSettings screen;
        bool withGameScene = true;
        float gameLoadSeconds = 0.3f;
        bool gameReportsReady = true;
        /// Built into the game scene after its controller (a second initialiser, for one).
        std::function<void(Engine::Scene&)> buildGameScene;
    };

    StartUpWorld();
    explicit StartUpWorld(Options options);
    ~StartUpWorld();
    StartUpWorld(const StartUpWorld&) = delete;
    StartUpWorld& operator=(const StartUpWorld&) = delete;

    /// The engine opens the loading scene: the initialiser is created.
    void Open();
    void Frames(int count) { runtime.Run(count, FRAME); }
    void Seconds(float seconds);
    /// Frames until the condition holds or maxSeconds have passed; the condition's final answer.
    bool FramesUntil(const std::function<bool()>& condition, float maxSeconds = 30.0f);
    /// Real time since the run began.
    static float Now();

    bool IsFinished() const { return finishedTime.has_value(); }
    /// The real time the loading routine began at (its "Loading.." message).
    std::optional<float> StartTime() const;
    /// The active scene's name.
    std::string ActiveSceneName();

    Engine::LogCapture logs;
    TestSupport::TemporaryDataDirectory dataDirectory;
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime{platform};

    std::vector<LoadingReport> reports;
    std::optional<float> finishedTime;
    int finishedCount = 0;
    std::optional<float> gameSceneBuiltTime;

private:
    Options options;
    Engine::HandlerId loadingHandler = 0;
    Engine::HandlerId finishedHandler = 0;
};

} // namespace StartUpTesting
