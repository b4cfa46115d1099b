#pragma once

#include "apps/cli/ScratchDataFolder.h"
#include "apps/cli/StrokeResult.h"
#include "engine/platform/headless/HeadlessPlatform.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <span>

namespace Velora::Tidewatch {
class Level;
namespace Content {
class GameRuntime;
} // namespace Content
} // namespace Velora::Tidewatch

/// Plays strokes on levels through the real game, headless: the game scene on a headless phone in
/// 1/60 s frames, each stroke drawn through the screen positions of its world points as a finger
/// would, and the level controller deciding the outcome. The game is built once; every play loads its
/// level afresh on it, so a run gives what it would give on a game just started. The game reads its
/// templates from the content folder in use (Content::ContentDirectory::Open), as the game would.
class StrokeRunner {
public:
    /// The frame time, and how far the finger moves in a frame (world units).
    static constexpr float FRAME = 1.0f / 60.0f;
    static constexpr float FINGER_STEP = 0.4f;
    /// Seconds a run may sail past the level's longest countdown before it is given up as undecided.
    static constexpr float SAIL_MARGIN_SECONDS = 30.0f;

    /// Starts the game (on a data folder of its own while it lives).
    StrokeRunner();
    ~StrokeRunner();
    StrokeRunner(const StrokeRunner&) = delete;
    StrokeRunner& operator=(const StrokeRunner&) = delete;

    /// Loads the level, starts play, draws the stroke (down on the first point, moved along the polyline
    /// FINGER_STEP a frame, up on the last) and sails until the level is decided, or until
    /// maxSailSeconds after the lift (0: the level's longest countdown plus SAIL_MARGIN_SECONDS).
    StrokeResult Play(const Velora::Tidewatch::Level& level, std::span<const glm::vec3> points,
                      float maxSailSeconds = 0.0f);

    /// Frames ticked since the game started.
    int64_t Frames() const { return frames; }

private:
    void Tick(int count);
    glm::vec2 Screen(const glm::vec3& world) const;

    ScratchDataFolder dataFolder;
    Engine::HeadlessPlatform platform;
    std::unique_ptr<Velora::Tidewatch::Content::GameRuntime> game;
    int64_t frames = 0;
};
