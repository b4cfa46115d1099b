#include "game/controllers/GameController.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/controllers/LevelController.h"
#include "game/ui/Pages.h"
#include "game/ui/UIComplete.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/UIPersistent.h"
#include "game/ui/mainmenu/UIMainMenu.h"

namespace Velora::Tidewatch {

namespace {
struct State {
    Engine::Ref<GameController> instance;
    int32_t currentLevelIndex = 0;
    bool resetRegistered = false;
};

State& S() {
    static State state;
    return state;
}

void RegisterReset() {
    if (S().resetRegistered || Engine::Runtime::Current() == nullptr)
        return;
    S().resetRegistered = true;
    Engine::Runtime::AddShutdownHook([] { S() = State{}; });
}
} // namespace

GameController* GameController::Instance() {
    return S().instance.Get();
}

int32_t GameController::CurrentLevelIndex() {
    return S().currentLevelIndex;
}

void GameController::SetCurrentLevelIndex(int32_t value) {
    RegisterReset();
    S().currentLevelIndex = value;
}

void GameController::OnCreated() {
    RegisterReset();
    S().instance = Engine::Ref<GameController>(*this);
    levelController = GetComponent<LevelController>();
    if (!levelController)
        Engine::Log::Error("Scripts Holder doesn't have LevelController script added to it");
}

void GameController::Start() {
    levelsDatabase.Init();
    if (LevelController* level = levelController.Get())
        level->Init();
    LoadGame();
}

void GameController::LoadGame() {
    LevelController* level = levelController.Get();
    const Level* current = levelsDatabase.GetLevelByIndex(CurrentLevelIndex());
    if (level != nullptr && current != nullptr)
        level->LoadLevel(*current);
    Pages::ShowPage<UIPersistent>();
    Pages::ShowPage<UIMainMenu>();
}

void GameController::StartGame() {
    Pages::HidePage<UIMainMenu>();
    Pages::ShowPage<UIGame>();
    if (LevelController* level = levelController.Get())
        level->StartGame();
}

void GameController::LevelComplete(int32_t starsAmount) {
    SetCurrentLevelIndex(CurrentLevelIndex() + 1);
    if (UIComplete* complete = Pages::GetPage<UIComplete>())
        complete->SetStarsAmount(starsAmount);
    Pages::HidePage<UIGame>();
    Pages::HidePage<UIPersistent>();
    Pages::ShowPage<UIComplete>();
}

void GameController::LevelFailed() {
    // The game page stays displayed under it.
    Pages::ShowPage<UIGameOver>();
}

} // namespace Velora::Tidewatch
