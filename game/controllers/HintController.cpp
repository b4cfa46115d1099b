/*
 * Shows the proven stroke of the level in play as a ghost line once its hint has been paid for. In
 * each frame Update lets FollowLevel check whether the level, its file or the folder has changed,
 * then adds to the elapsed time and redraws the line until DRAW_SECONDS have passed.
 * OnVideoRewarded records the level as paid and calls Show, which restarts the drawing. The proof,
 * the paid index and the elapsed time are the shared state; Proof refreshes the first of them
 * before it answers, so its callers need not wait for an Update.
 */
#include "game/controllers/HintController.h"

#include "engine/render/LineRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/controllers/GameController.h"
#include "game/controllers/LevelController.h"
#include "game/levels/LevelStrokeFile.h"
#include "game/ui/UIGame.h"
#include "velora/ui/UIController.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

namespace Velora::Tidewatch {

namespace {

// Just above the sea, so the ghost is not hidden by the waves' facets and stays under the player's ribbon.
constexpr float GHOST_LIFT = 0.02f;

Engine::Ref<HintController>& Current() {
    static Engine::Ref<HintController> current;
    return current;
}

} // namespace

HintController* HintController::Instance() {
    return Current().Get();
}

void HintController::OnCreated() {
    Current() = Engine::Ref<HintController>(*this);
}

void HintController::OnDestroy() {
    // Cleared only by its owner: if a second controller was created before this one goes, the
    // reference to the newer one stays.
    if (Current().Get() == this)
        Current() = {};
}

bool HintController::IsInPlay(int32_t levelIndex) {
    const LevelController* level = LevelController::Instance();
    return level != nullptr && level->IsInputActive() && GameController::CurrentLevelIndex() == levelIndex;
}

const LevelStroke* HintController::Proof() {
    FollowLevel();
    return proof ? &*proof : nullptr;
}

// Only the last paid level is remembered: paying on index 4 and then on index 5 makes index 4
// unpaid again.
bool HintController::IsPaid() const {
    return paidLevelIndex >= 0 && paidLevelIndex == GameController::CurrentLevelIndex();
}

// The level may have changed between the request and the reward, so the index is checked again; on
// a mismatch nothing is marked as paid.
void HintController::OnVideoRewarded(int32_t levelIndex) {
    if (!IsInPlay(levelIndex) || Proof() == nullptr)
        return;
    paidLevelIndex = levelIndex;
    if (UIGame* hud = UIController::GetPage<UIGame>())
        hud->SetHintPaid(true);
    Show();
}

void HintController::Show() {
    if (!IsPaid() || Proof() == nullptr)
        return;
    shown = true;
    elapsed = 0.0f;
    DrawGhost();
}

void HintController::HideGhost() {
    shown = false;
    if (Engine::LineRenderer* line = ghost.Get())
        line->SetEnabled(false);
}

bool HintController::IsGhostShown() const {
    const Engine::LineRenderer* line = ghost.Get();
    return shown && line != nullptr && line->Enabled();
}

float HintController::DrawnShare() const {
    return std::clamp(elapsed / DRAW_SECONDS, 0.0f, 1.0f);
}

void HintController::Update() {
    FollowLevel();
    if (!shown || elapsed >= DRAW_SECONDS)
        return;
    elapsed += Engine::Time::DeltaTime();
    DrawGhost();
}

// The proof follows the level in play and the folder it is read from; a new level hides the ghost, and
// the HUD offers the hint only where there is a proof.
void HintController::FollowLevel() {
    const GameController* game = GameController::Instance();
    if (game == nullptr)
        return;
    const int32_t index = GameController::CurrentLevelIndex();
    // Compared as text, so that a frame with nothing changed builds no path.
    const std::string file = game->levelsDatabase.LevelFileByIndex(index);
    if (index == followedLevelIndex && file == followedFile &&
        solutionsFolder.native() == followedFolder.native())
        return;
    if (index != followedLevelIndex)
        HideGhost();
    // Stored before the file is read, so that a missing or unreadable proof is tried once for each
    // change, not in every frame.
    followedLevelIndex = index;
    followedFile = file;
    followedFolder = solutionsFolder;
    const std::filesystem::path path = file.empty() ? std::filesystem::path() : solutionsFolder / file;
    proof.reset();
    std::error_code error;
    if (!path.empty() && std::filesystem::is_regular_file(path, error)) {
        Engine::Result<LevelStroke> read = LevelStrokeFile::Read(path);
        if (read)
            proof = std::move(read.Value());
        else
            Engine::Log::Error("[Hint]: " + read.Error());
    }
    if (UIGame* hud = UIController::GetPage<UIGame>()) {
        hud->SetHintAvailable(proof.has_value());
        hud->SetHintPaid(IsPaid());
    }
}

// The stroke up to the drawn share of its length, the last piece cut where the share ends.
void HintController::DrawGhost() {
    Engine::LineRenderer* line = ghost.Get();
    if (line == nullptr || !proof)
        return;
    const std::vector<glm::vec3>& points = proof->points;
    const float share = DrawnShare();
    // A stroke with pieces of 3 and 1 has the length 4. At a share of 0.9, 3.6 is left: the first
    // piece takes 3, and the second is cut at 0.6 of its way. At the full share nothing is cut, so
    // rounding cannot lose the end point.
    float left = share * proof->Length();
    drawn.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 point = points[i] + glm::vec3(0.0f, GHOST_LIFT, 0.0f);
        if (i > 0) {
            const glm::vec3 before = drawn.back();
            const float piece = glm::distance(before, point);
            if (share < 1.0f && piece > left) {
                if (piece > 0.0f)
                    drawn.push_back(before + (point - before) * (left / piece));
                break;
            }
            left -= piece;
        }
        drawn.push_back(point);
    }
    line->SetPositions(drawn);
    Engine::Color tint = colour;
    if (share >= 1.0f)
        tint.w *= FAINT_SHARE;
    line->SetColors(tint, tint);
    line->SetEnabled(true);
}

} // namespace Velora::Tidewatch
