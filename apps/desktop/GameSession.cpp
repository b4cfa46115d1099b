/*
 * Drives the game from outside: it starts the runtime, follows the level and its outcome after
 * each frame, and turns the desktop's keys into page buttons or reloads. How the level stands is
 * read from the pages on display, and Retry, NextLevel and ReportLoad all decide by it. AfterFrame
 * has to run once per frame, since a requested level and the load report both depend on it.
 */
#include "apps/desktop/GameSession.h"

#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/controllers/GameController.h"
#include "game/ui/UIComplete.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIGameOver.h"
#include "velora/ads/AdsManager.h"
#include "velora/init/Initialiser.h"
#include "velora/ui/UIController.h"

#include <algorithm>
#include <string>

namespace {

using Velora::UIController;
using Velora::Tidewatch::GameController;

void HideFlatSea(Engine::Scene& scene) {
    // The desktop draws its own animated sea under everything; the flat stand-in would hide it.
    for (Engine::SceneObject* object : scene.RootObjects())
        if (object->CompareTag("Ground"))
            if (auto* surface = object->GetComponent<Engine::MeshRenderer>())
                surface->SetEnabled(false);
}

bool IsDisplayed(const Velora::UIPage* page) {
    return page != nullptr && page->IsPageDisplayed();
}

} // namespace

void GameSession::Start(Engine::Platform& platform, int level,
                        const Velora::Tidewatch::Content::GameStartOptions& options) {
    game = std::make_unique<Velora::Tidewatch::Content::GameRuntime>(platform, HideFlatSea, options);
    // Levels are numbered from 1 but indexed from 0: level 3 waits as index 2, and level 0 becomes
    // -1, nothing pending.
    pendingIndex = level > 0 ? level - 1 : -1;
}

void GameSession::AfterFrame() {
    // The game controller loads its own level in its first frame; a level asked for replaces it then.
    if (pendingIndex >= 0 && GameController::Instance() != nullptr) {
        // Reloading before ReportLoad makes the report see the requested index. Until the
        // controller exists, the request stays pending.
        Reload(pendingIndex);
        pendingIndex = -1;
    }
    ReportLoad();
}

void GameSession::ReportLoad() {
    if (GameController::Instance() == nullptr)
        return;
    const int index = GameController::CurrentLevelIndex();
    const LevelOutcome::State state = Outcome().state;
    // A level is loaded under a new index, or when an outcome page closes.
    const bool loaded = state == LevelOutcome::State::Playing &&
                        (index != seenIndex || seenState != LevelOutcome::State::Playing);
    // Both are stored even when nothing was loaded. A win at index 4 may show index 5 with the
    // page still up: that is remembered as 5 and Won, and when the page closes, the change to
    // Playing reports level 6.
    seenIndex = index;
    seenState = state;
    if (!loaded)
        return;
    levelNumber = index + 1;
    Engine::Log::Info(logHost + ": level " + std::to_string(levelNumber));
}

LevelOutcome GameSession::Outcome() const {
    // The complete page is asked first, so it decides if both are displayed; a page that does not
    // exist counts as not displayed.
    if (const auto* complete = UIController::GetPage<Velora::UIComplete>(); IsDisplayed(complete))
        return {LevelOutcome::State::Won, complete->StarsAmount()};
    if (IsDisplayed(UIController::GetPage<Velora::UIGameOver>()))
        return {LevelOutcome::State::Lost, 0};
    return {};
}

// The keys press the outcome pages' own buttons, so a keyboard player and a finger do the same thing.
void GameSession::Retry() {
    if (GameController::Instance() == nullptr)
        return;
    switch (Outcome().state) {
    case LevelOutcome::State::Won:
        // No null check is needed: Outcome says Won or Lost only after finding that page present
        // and displayed.
        UIController::GetPage<Velora::UIComplete>()->ReplayButton();
        break;
    case LevelOutcome::State::Lost:
        UIController::GetPage<Velora::UIGameOver>()->NoThanksButton();
        break;
    case LevelOutcome::State::Playing:
        Reload(GameController::CurrentLevelIndex());
        break;
    }
}

void GameSession::NextLevel() {
    if (GameController::Instance() == nullptr)
        return;
    switch (Outcome().state) {
    case LevelOutcome::State::Won:
        UIController::GetPage<Velora::UIComplete>()->NoThanksButton();
        break;
    case LevelOutcome::State::Lost:
        UIController::GetPage<Velora::UIGameOver>()->SkipLevelButton();
        break;
    case LevelOutcome::State::Playing:
        skip.Ask();
        break;
    }
}

void GameSession::Reload(int levelIndex) {
    // This local hides the member of the same name, which holds the runtime.
    GameController* game = GameController::Instance();
    if (game == nullptr)
        return;
    UIController::HidePage<Velora::UIGame>();
    // The index must be set before LoadGame for the requested level to be the one loaded; negative
    // values become 0, the first level.
    GameController::SetCurrentLevelIndex(std::max(levelIndex, 0));
    game->LoadGame();
}
