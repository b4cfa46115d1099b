#include "apps/desktop/GameSession.h"

#include "content/scenes/CoreServices.h"
#include "content/scenes/GameScene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/controllers/GameController.h"
#include "game/ui/UIComplete.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIGameOver.h"
#include "velora/ui/UIController.h"

#include <algorithm>

namespace {

using Velora::UIController;
using Velora::Tidewatch::GameController;

void BuildGame(Engine::Scene& scene) {
    Velora::Tidewatch::Content::StartCoreServices(scene);
    Velora::Tidewatch::Content::BuildGameScene(scene);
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

void GameSession::Start(Engine::Runtime& runtime, int level) {
    runtime.Scenes().AddToBuild({"Game", BuildGame, 0.0f});
    runtime.Scenes().OpenFirstScene();
    pendingIndex = level > 0 ? level - 1 : -1;
    playedIndex = GameController::CurrentLevelIndex();
}

void GameSession::AfterFrame() {
    // The game controller loads its own level in its first frame; a level asked for replaces it then.
    if (pendingIndex >= 0 && GameController::Instance() != nullptr) {
        Load(pendingIndex);
        pendingIndex = -1;
    }
}

LevelOutcome GameSession::Outcome() const {
    if (const auto* complete = UIController::GetPage<Velora::UIComplete>(); IsDisplayed(complete))
        return {LevelOutcome::State::Won, complete->StarsAmount()};
    if (IsDisplayed(UIController::GetPage<Velora::UIGameOver>()))
        return {LevelOutcome::State::Lost, 0};
    return {};
}

void GameSession::Retry() {
    Load(playedIndex);
}

void GameSession::NextLevel() {
    Load(playedIndex + 1);
}

void GameSession::Load(int levelIndex) {
    GameController* game = GameController::Instance();
    if (game == nullptr)
        return;
    UIController::HidePage<Velora::UIComplete>();
    UIController::HidePage<Velora::UIGameOver>();
    UIController::HidePage<Velora::UIGame>();
    playedIndex = std::max(levelIndex, 0);
    GameController::SetCurrentLevelIndex(playedIndex);
    game->LoadGame();
}
