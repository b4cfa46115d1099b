#pragma once

#include "apps/desktop/LevelOutcome.h"
#include "apps/desktop/RewardedSkip.h"
#include "content/scenes/GameRuntime.h"
#include "content/scenes/GameStartOptions.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine {
class Platform;
} // namespace Engine

/// The game as the desktop runs it: its scenes on a runtime, the level being played and how it stands,
/// and the desktop's keys to play a level again or go on to the next.
class GameSession {
public:
    /// host names the program in the session's log lines: "[Desktop]", "[Web]".
    explicit GameSession(std::string host = "[Desktop]") : logHost(std::move(host)) {}

    /// Starts the game on the back-end as the options say; level (from 1) picks the level to start with,
    /// 0 the saved one.
    void Start(Engine::Platform& platform, int level,
               const Velora::Tidewatch::Content::GameStartOptions& options);
    /// The runtime the game runs on; only after Start.
    Engine::Runtime& Runtime() { return game->Runtime(); }
    /// After each frame's updates: applies a level asked for once the game has loaded its own.
    void AfterFrame();
    /// How the level being played stands after the frame just run.
    LevelOutcome Outcome() const;
    /// The number (from 1) of the level loaded last, as the game shows it; 0 before the first load.
    int LevelNumber() const { return levelNumber; }
    /// R: after a win, the complete page's replay button; after a loss, the failed page's no thanks;
    /// while playing, the level again from its start.
    void Retry();
    /// N: after a win, the complete page's tap to continue (the reward paid, the next level loaded); after
    /// a loss, the failed page's skip by rewarded video; while playing, the skip by rewarded video.
    void NextLevel();

private:
    // Loads a level by index over the main menu, leaving the outcome pages alone (none is up).
    void Reload(int levelIndex);
    // Logs "[Desktop]: level N" (the host's name first) when a level was loaded: under another index, or
    // as an outcome page closed.
    void ReportLoad();

    std::string logHost;
    std::unique_ptr<Velora::Tidewatch::Content::GameRuntime> game;
    RewardedSkip skip;
    /// A level index to load after the first frame, or -1.
    int pendingIndex = -1;
    int levelNumber = 0;
    // The index and outcome seen after the last frame: a win moves the index before the next load.
    int seenIndex = -1;
    LevelOutcome::State seenState = LevelOutcome::State::Playing;
};
