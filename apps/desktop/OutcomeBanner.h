#pragma once

#include "apps/desktop/LevelOutcome.h"
#include "engine/platform/sdl/gles2/ScreenBatch.h"

#include <string>

/// The desktop's provisional word on a finished level, until the game's own pages draw it: a rounded
/// panel in the middle of the screen with "Level complete" and the stars won, or "Level failed", and
/// the keys that go on. It fades in over a short moment.
class OutcomeBanner {
public:
    /// Draws the banner for the outcome (nothing while the level is being played), shown for
    /// shownSeconds so far, into a batch between its Begin and End.
    static void Draw(Engine::ScreenBatch& batch, glm::ivec2 screen, const LevelOutcome& outcome,
                     float shownSeconds);

    /// The banner's title for an outcome (empty while playing).
    static std::string Title(const LevelOutcome& outcome);
    /// The stars as text: one filled star per star won, hollow ones up to three.
    static std::string Stars(int stars);
    /// The panel's colour: tests look for it in screenshots.
    static constexpr Engine::Color PANEL{0.04f, 0.2f, 0.34f, 0.9f};
    /// The colour of the stars won.
    static constexpr Engine::Color GOLD{1.0f, 0.8f, 0.15f, 1.0f};
};
