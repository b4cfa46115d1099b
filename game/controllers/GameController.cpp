#include "game/controllers/GameController.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/controllers/LevelController.h"
#include "game/levels/LevelStarsSave.h"
#include "game/ui/UIComplete.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/UIPersistent.h"
#include "game/ui/mainmenu/UIMainMenu.h"
#include "velora/ads/AdsManager.h"
#include "velora/currencies/CurrenciesController.h"
#include "velora/loading/GameLoading.h"
#include "velora/save/SaveController.h"
#include "velora/save/SimpleIntSave.h"
#include "velora/skinstore/SkinStoreController.h"
#include "velora/ui/UIController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <typeindex>

namespace Velora::Tidewatch {

namespace {
struct GameControllerState {
    Engine::Ref<GameController> instance;
    std::shared_ptr<SimpleIntSave> levelIndexSave;
    std::shared_ptr<LevelStarsSave> levelStarsSave;
    // The earlier level being played from the level map, or -1.
    int32_t practiceIndex = -1;
    // Holds the index while no save is open (a scene built without the save system).
    int32_t unsavedLevelIndex = 0;
};

GameControllerState& Game() {
    return Engine::RunState<GameControllerState>();
}

// The index grows with every level won or skipped and is never wrapped: it stops at the highest 32-bit
// value instead of overflowing, and a step back never takes it below the first level.
int32_t StepLevelIndex(int32_t index, int32_t step) {
    const int64_t next = static_cast<int64_t>(index) + step;
    return static_cast<int32_t>(std::clamp<int64_t>(next, 0, std::numeric_limits<int32_t>::max()));
}

template <class T>
void CacheComponent(const GameController& holder, Engine::Ref<T>& field, const char* typeName) {
    field = holder.GetComponent<T>();
    if (!field)
        Engine::Log::Error(std::string("Scripts Holder doesn't have ") + typeName + " script added to it");
}
} // namespace

GameController* GameController::Instance() {
    return Game().instance.Get();
}

int32_t GameController::CurrentLevelIndex() {
    return Game().levelIndexSave ? Game().levelIndexSave->Value() : Game().unsavedLevelIndex;
}

void GameController::SetCurrentLevelIndex(int32_t value) {
    if (!Game().levelIndexSave) {
        Game().unsavedLevelIndex = value;
        return;
    }
    if (Game().levelIndexSave->Value() == value)
        return;
    Game().levelIndexSave->SetValue(value);
    // Written at once in the background, so that a game killed now comes back at this level.
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save(false);
}

int32_t GameController::CurrentLevelNumber() {
    return StepLevelIndex(CurrentLevelIndex(), 1);
}

int32_t GameController::BestStars(int32_t levelIndex) {
    return Game().levelStarsSave ? Game().levelStarsSave->Best(levelIndex) : 0;
}

bool GameController::IsUnlocked(int32_t levelIndex) {
    return levelIndex >= 0 && levelIndex <= CurrentLevelIndex();
}

int32_t GameController::PracticeLevelIndex() {
    return Game().practiceIndex;
}

bool GameController::PlayFromMap(int32_t levelIndex) {
    if (!IsUnlocked(levelIndex))
        return false;
    Game().practiceIndex = levelIndex < CurrentLevelIndex() ? levelIndex : -1;
    LoadGame();
    StartGame();
    return true;
}

void GameController::EndPractice() {
    Game().practiceIndex = -1;
}

void GameController::OnCreated() {
    Game().instance = Engine::Ref<GameController>(*this);
    SaveController::Initialise(false, false, -1.0f);
    Game().levelIndexSave = SaveController::GetSaveObject<SimpleIntSave>("Level Number");
    Game().levelStarsSave = SaveController::GetSaveObject<LevelStarsSave>("Level Stars");
    Game().practiceIndex = -1;
    // No level has a negative index: the game would open on an empty sea.
    if (const int32_t stored = CurrentLevelIndex(); stored < 0) {
        Engine::Log::Error("[Game Controller]: stored level index " + std::to_string(stored) +
                           " is below 0; the game starts from the first level");
        SetCurrentLevelIndex(0);
    }
    CacheComponent(*this, levelController, "LevelController");
    CacheComponent(*this, currenciesController, "CurrenciesController");
}

void GameController::Start() {
    UIController* pages = uiController.Get();
    if (pages != nullptr)
        pages->Initialise<UIGame>();
    if (CurrenciesController* currencies = currenciesController.Get())
        currencies->Initialise();
    if (pages != nullptr)
        pages->InitialisePages();
    mainMenu = UIController::GetPage<UIMainMenu>();
    if (UIMainMenu* menu = mainMenu.Get()) {
        const Engine::Ref<GameController> self(*this);
        menu->OnTapToPlay.Add([self] {
            if (GameController* game = self.Get())
                game->StartGame();
        });
    }
    pageClosedHandler = UIController::OnPageClosedEvent.Add(
        [self = Engine::Ref<GameController>(*this)](UIPage&, std::type_index type) {
            GameController* game = self.Get();
            if (game != nullptr && game->mainMenuAfterClose && type == std::type_index(typeid(UIMainMenu))) {
                game->mainMenuAfterClose = false;
                UIController::ShowPage<UIMainMenu>();
            }
            if (game != nullptr && game->gameAfterClose && type == std::type_index(typeid(UIGame))) {
                game->gameAfterClose = false;
                if (game->IsInPlay())
                    UIController::ShowPage<UIGame>();
            }
        });
    SkinStore::SkinStoreController::Init();
    levelsDatabase.Init();
    if (LevelController* level = levelController.Get())
        level->Init();
    LoadGame();
    // The first level is on screen under the main menu: the loading screen may go.
    GameLoading::MarkAsReadyToHide();
}

void GameController::OnDestroy() {
    UIController::OnPageClosedEvent.Remove(pageClosedHandler);
}

bool GameController::IsClosing(const UIPage* page) {
    if (page == nullptr || !page->IsPageDisplayed())
        return false;
    const Engine::GraphicRaycaster* input = page->GraphicRaycaster();
    return input != nullptr && !input->Enabled();
}

void GameController::ShowMainMenu() {
    if (IsClosing(mainMenu.Get())) {
        mainMenuAfterClose = true;
        return;
    }
    UIController::ShowPage<UIMainMenu>();
}

void GameController::LoadGame() {
    LevelController* level = levelController.Get();
    const int32_t index = Game().practiceIndex >= 0 ? Game().practiceIndex : CurrentLevelIndex();
    const Level* current = levelsDatabase.GetLevelByIndex(index);
    if (level != nullptr && current != nullptr)
        level->LoadLevel(*current);
    // A practice round shows the number of the level played, not of the current one.
    UIPersistent* persistent = UIController::GetPage<UIPersistent>();
    if (Game().practiceIndex >= 0 && persistent != nullptr)
        persistent->UpdateLevelText(Game().practiceIndex + 1);
    UIController::ShowPage<UIPersistent>();
    ShowMainMenu();
}

void GameController::StartGame() {
    mainMenuAfterClose = false;
    UIController::HidePage<UIMainMenu>();
    const UIGame* page = UIController::GetPage<UIGame>();
    gameAfterClose = page != nullptr && page->IsClosing();
    UIController::ShowPage<UIGame>();
    if (LevelController* level = levelController.Get())
        level->StartGame();
}

void GameController::LevelComplete(int32_t starsAmount) {
    const int32_t practice = Game().practiceIndex;
    const int32_t indexBefore = CurrentLevelIndex();
    LevelStarsSave* stars = Game().levelStarsSave.get();
    // Recorded before the index moves, so that the one write of the new index holds the stars as well.
    const int32_t improved =
        stars != nullptr ? stars->Record(practice >= 0 ? practice : indexBefore, starsAmount) : 0;
    if (practice < 0)
        SetCurrentLevelIndex(StepLevelIndex(indexBefore, 1));
    else
        LevelController::SetCoinsPickedAmount(LevelController::RewardCoins() * improved /
                                              LevelStarsSave::MAX_STARS);
    if (improved > 0 && CurrentLevelIndex() == indexBefore) {
        SaveController::MarkAsSaveIsRequired();
        SaveController::Save(false);
    }
    if (UIComplete* complete = UIController::GetPage<UIComplete>())
        complete->SetStarsAmount(starsAmount);
    UIController::HidePage<UIGame>();
    UIController::HidePage<UIPersistent>();
    UIController::ShowPage<UIComplete>();
}

void GameController::LevelFailed() {
    UIController::ShowPage<UIGameOver>();
}

void GameController::CloseAndLoad(const std::type_info& page, bool requestInterstitial) {
    UIController::HidePage(page, [self = Engine::Ref<GameController>(*this), requestInterstitial] {
        if (GameController* game = self.Get())
            game->ShowMainMenu();
        UIController::ShowPage<UIPersistent>();
        if (requestInterstitial)
            AdsManager::ShowInterstitial(nullptr, false);
    });
}

bool GameController::IsInPlay() const {
    const LevelController* level = levelController.Get();
    return level != nullptr && level->IsInputActive();
}

void GameController::OnLevelCompletePanelClosed() {
    CloseAndLoad(typeid(UIComplete), true);
    LevelController::ApplyReward();
    EndPractice();
    SaveController::MarkAsSaveIsRequired();
    // The reward is kept even if the game is killed before it loses focus.
    SaveController::Save(false);
    LoadGame();
}

void GameController::OnReplayButtonPressed() {
    // A practice win left the index where it was: the replay is of the practice level again.
    if (Game().practiceIndex < 0)
        SetCurrentLevelIndex(StepLevelIndex(CurrentLevelIndex(), -1));
    CloseAndLoad(typeid(UIComplete), true);
    LoadGame();
}

void GameController::OnLevelFailedPanelClosed() {
    EndPractice();
    CloseAndLoad(typeid(UIGameOver), true);
    LoadGame();
}

void GameController::OnSuccessfullySkippedLevel() {
    // Skipping a practice round only ends it: the current level comes back.
    if (Game().practiceIndex < 0)
        SetCurrentLevelIndex(StepLevelIndex(CurrentLevelIndex(), 1));
    EndPractice();
    CloseAndLoad(typeid(UIGameOver), false);
    LoadGame();
}

void GameController::SkipLevelFromGameplay() {
    // Once the level has ended its outcome moves the index on; a skip then would move it twice.
    if (!IsInPlay())
        return;
    levelController.Get()->StopSimulation(false);
    if (Game().practiceIndex < 0)
        SetCurrentLevelIndex(StepLevelIndex(CurrentLevelIndex(), 1));
    EndPractice();
    CloseAndLoad(typeid(UIGame), false);
    LoadGame();
}

void GameController::FirstLevelDev() {
    EndPractice();
    SetCurrentLevelIndex(0);
    if (GameController* game = Instance())
        game->LoadGame();
}

void GameController::NextLevelDev() {
    EndPractice();
    SetCurrentLevelIndex(StepLevelIndex(CurrentLevelIndex(), 1));
    if (GameController* game = Instance())
        game->LoadGame();
}

void GameController::PrevLevelDev() {
    EndPractice();
    GameController* game = Instance();
    int32_t index = StepLevelIndex(CurrentLevelIndex(), -1);
    // The first level again, under the number that follows the last one, keeps the index above 0.
    if (index <= 0)
        index = game != nullptr ? game->levelsDatabase.LevelsAmount() : 0;
    SetCurrentLevelIndex(index);
    if (game != nullptr)
        game->LoadGame();
}

} // namespace Velora::Tidewatch
