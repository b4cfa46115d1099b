/*
 * Drives the headless game frame by frame to find out what a stroke does. The game advances only
 * through Tick, which also counts the frames, so drawing time and sailing time are frame counts
 * turned into seconds. Play aligns the frame count, loads and starts the level, draws with pointer
 * events, sails until input ends or the limit is reached, and then reads the result from the
 * controllers.
 */
#include "apps/cli/StrokeRunner.h"

#include "content/scenes/GameRuntime.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "game/actors/BoatBehaviour.h"
#include "game/actors/CharacterBehaviour.h"
#include "game/actors/TrailBehaviour.h"
#include "game/actors/WaitingTimerBehaviour.h"
#include "game/controllers/GameController.h"
#include "game/controllers/LevelController.h"
#include "game/levels/Level.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace {
using Velora::Tidewatch::CharacterBehaviour;
using Velora::Tidewatch::GameController;
using Velora::Tidewatch::LevelController;

// Frames of 1/60 s and physics steps of 0.02 s fall in step every 6 frames. Every run starts at the same
// place in that cycle as a run on a game just started, so that the boat meets the same physics steps.
constexpr int64_t STEP_CYCLE_FRAMES = 6;

float PathLength(const Velora::Tidewatch::TrailBehaviour::Path& path) {
    float length = 0.0f;
    if (path == nullptr)
        return length;
    for (size_t i = 1; i < path->size(); ++i)
        length += glm::distance((*path)[i - 1], (*path)[i]);
    return length;
}
glm::vec3 BoatPosition(const LevelController& controller) {
    const Velora::Tidewatch::BoatBehaviour* boat = controller.Boat();
    return boat != nullptr ? boat->GetTransform().Position() : glm::vec3(0.0f);
}
} // namespace

// dataFolder is declared before platform and game, so the data directory is already redirected
// when the game is built, and the game is gone before the folder is deleted.
StrokeRunner::StrokeRunner() {
    platform.SetIsPhonePlatform(true);
    game = std::make_unique<Velora::Tidewatch::Content::GameRuntime>(platform);
    // The game flow controller starts in the first frame: pools, trails, the first level.
    Tick(1);
}

// Defined here because the header only forward-declares GameRuntime, and unique_ptr needs the
// complete type to delete it.
StrokeRunner::~StrokeRunner() = default;

void StrokeRunner::Tick(int count) {
    game->Runtime().Run(count, FRAME);
    frames += count;
}

// Uses the camera as it stands at the call, so each pointer event is placed by the current view.
glm::vec2 StrokeRunner::Screen(const glm::vec3& world) const {
    return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(world));
}

StrokeResult StrokeRunner::Play(const Velora::Tidewatch::Level& level, std::span<const glm::vec3> points,
                                float maxSailSeconds) {
    // Brings frames to 1 more than a multiple of 6, as the constructor leaves it. At 1 no frame is
    // needed; at 10 the remainder 4 gives (7 - 4) % 6 = 3 frames, ending at 13.
    Tick(static_cast<int>((STEP_CYCLE_FRAMES + 1 - frames % STEP_CYCLE_FRAMES) % STEP_CYCLE_FRAMES));
    LevelController& controller = *LevelController::Instance();
    // Loading the next level also cancels the announcement still pending from the run before.
    controller.LoadLevel(level);
    GameController::Instance()->StartGame();
    Tick(1);

    StrokeResult result;
    result.swimmers = controller.CharactersAmount();
    result.coins = LevelController::TotalCoinsPerLevel();
    result.savedWithSecondsLeft.assign(static_cast<size_t>(result.swimmers), -1.0f);
    result.boatPosition = BoatPosition(controller);
    if (points.empty())
        return result;

    const int64_t drawStart = frames;
    platform.PointerDown(Screen(points.front()), 0, true);
    Tick(1);
    for (size_t i = 1; i < points.size(); ++i) {
        const glm::vec3 from = points[i - 1];
        const glm::vec3 to = points[i];
        // At least one move, so a repeated point still takes a frame. A segment 1.0 long gives
        // ceil(2.5) = 3 moves of a third each, so no move is longer than FINGER_STEP.
        const int moves = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / FINGER_STEP)));
        for (int m = 1; m <= moves; ++m) {
            platform.PointerMove(
                Screen(from + (to - from) * (static_cast<float>(m) / static_cast<float>(moves))), 0, true);
            Tick(1);
        }
    }
    platform.PointerUp(Screen(points.back()), 0, true);
    Tick(1);
    result.drawSeconds = static_cast<float>(frames - drawStart) * FRAME;
    result.boatPosition = BoatPosition(controller);
    if (!controller.IsResetSimulationAvailable())
        return result;
    if (const Velora::Tidewatch::TrailBehaviour* trail = controller.MainTrail())
        result.pathLength = PathLength(trail->PathPointsList());

    float longestCountdown = 0.0f;
    for (const Velora::CharacterSave& swimmer : level.CharactersList())
        longestCountdown =
            std::max(longestCountdown, swimmer.WaitingPercentage() * level.MaxWaitingDuration());
    // With a longest countdown of 20 s and no limit given, the boat may sail for 20 + 30 = 50 s,
    // about 3000 frames.
    const float limit = maxSailSeconds > 0.0f ? maxSailSeconds : longestCountdown + SAIL_MARGIN_SECONDS;
    const auto limitFrames = static_cast<int64_t>(std::ceil(limit / FRAME));
    int64_t sailed = 0;
    while (controller.IsInputActive() && sailed < limitFrames) {
        Tick(1);
        sailed++;
    }
    result.endSeconds = static_cast<float>(sailed) * FRAME;
    result.boatPosition = BoatPosition(controller);

    const auto& characters = controller.Characters();
    // The index ties each character to its slot in savedWithSecondsLeft, so a null entry is
    // skipped without shifting the others.
    for (size_t i = 0; i < characters.size(); ++i) {
        const CharacterBehaviour* swimmer = characters[i].Get();
        if (swimmer == nullptr)
            continue;
        if (swimmer->IsSaved()) {
            result.swimmersSaved++;
            const Velora::Tidewatch::WaitingTimerBehaviour* timer = swimmer->waitingTimerRef.Get();
            // Clamped at 0 because a negative value means not picked up; a saved swimmer without a
            // timer counts as 0 too.
            result.savedWithSecondsLeft[i] = timer != nullptr ? std::max(timer->TimeLeft(), 0.0f) : 0.0f;
        } else if (!swimmer->IsActive()) {
            result.swimmersDrowned++;
        }
    }
    result.coinsPicked = LevelController::CoinsPickedAmount();
    result.boatSank = LevelController::LostToObstacle();
    // Input still active means the frame limit ended the loop: the counts above are kept, but
    // outcome stays Undecided and stars 0.
    if (controller.IsInputActive())
        return result;
    result.stars = controller.DecidedStarsAmount();
    result.outcome = result.stars > 0 ? StrokeResult::Outcome::Won : StrokeResult::Outcome::Lost;
    return result;
}
