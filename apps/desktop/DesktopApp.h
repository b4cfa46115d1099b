#pragma once

#include "apps/desktop/DesktopOptions.h"
#include "apps/desktop/GameSession.h"
#include "apps/desktop/LevelOutcome.h"
#include "apps/desktop/Script.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SdlPlatform;
class SceneRenderer;
} // namespace Engine

/// The desktop game: a window with the game running on the engine's frame loop, drawn by the scene
/// renderer, heard through the audio device, with R to play the level again, N for the next level and
/// Esc to quit; or a scripted run at a fixed frame time that writes screenshots, reports its frame
/// times and checks what the script expects.
class DesktopApp {
public:
    /// Runs until the window closes, the frame count is reached or the script ends. Returns the
    /// process's exit status: 0 when everything held, 1 when the game could not start or an expectation
    /// failed, 2 for content or a script that cannot be read.
    static int Run(const DesktopOptions& options);

    /// The desktop's keys, by SDL key name.
    static constexpr const char* RETRY_KEY = "R";
    static constexpr const char* NEXT_LEVEL_KEY = "N";
    static constexpr const char* QUIT_KEY = "Escape";
};
