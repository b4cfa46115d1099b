#pragma once

#include "engine/math/MathUtils.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/levels/LevelStroke.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class LineRenderer;
} // namespace Engine

namespace Velora::Tidewatch {

/// The proven hint of the level in play: the level's three-star stroke, read from the solutions folder
/// under the level's own file name, shown as a ghost line from the start marker. It is drawn along once
/// over DRAW_SECONDS and then left faint until the player's stroke begins. The first hint on a level is
/// paid by a rewarded video, the following ones on the same level are free. The hint only draws: it
/// changes no rule, reward, level index or flow. One sits on the game scene's controller object.
class HintController : public Engine::Component {
public:
    /// Seconds the ghost takes to be drawn along the whole stroke.
    static constexpr float DRAW_SECONDS = 1.0f;
    /// Share of the ghost's alpha that stays once it has been drawn.
    static constexpr float FAINT_SHARE = 0.45f;

    /// The folder of the proven strokes, one per level file name.
    std::filesystem::path solutionsFolder;
    /// The line that draws the ghost; hidden while no hint is shown.
    Engine::Ref<Engine::LineRenderer> ghost;
    /// The ghost's colour while it is being drawn.
    Engine::Color colour{1.0f};

    /// The one controller, or null.
    static HintController* Instance();

    /// The proof of the level in play, or null when it has none.
    const LevelStroke* Proof();
    /// The hint of the level in play is paid: showing it again is free.
    bool IsPaid() const;
    /// The level of this index is the one loaded and it takes input.
    static bool IsInPlay(int32_t levelIndex);
    /// A rewarded video asked for on the level of this index was watched: the hint of that level is paid
    /// and shown, if that level is still in play and has a proof.
    void OnVideoRewarded(int32_t levelIndex);
    /// Shows the ghost, drawn from the start, when the hint of the level in play is paid.
    void Show();
    /// Hides the ghost (the player's stroke has begun).
    void HideGhost();
    /// The ghost is on screen.
    bool IsGhostShown() const;
    /// Share of the stroke drawn so far (0 to 1).
    float DrawnShare() const;

protected:
    void OnCreated() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FollowLevel();
    void DrawGhost();

    int32_t followedLevelIndex = -1;
    int32_t paidLevelIndex = -1;
    std::string followedFile;
    std::filesystem::path followedFolder;
    std::optional<LevelStroke> proof;
    std::vector<glm::vec3> drawn;
    float elapsed = 0.0f;
    bool shown = false;
};

} // namespace Velora::Tidewatch
