#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/levels/LevelsDatabase.h"

#include <cstdint>

namespace Velora {
class CurrenciesController;
class UIController;
class UIMainMenu;
} // namespace Velora

namespace Velora::Tidewatch {

class LevelController;

/// Moves the player from level to level: loads the level of the current index, starts play and takes
/// the outcome of each level. One sits on the game scene's controller object ("Scripts Holder"), beside
/// the level controller and the currencies controller.
class GameController : public Engine::Component {
public:
    /// Every level, in play order, and the template of each item kind.
    LevelsDatabase levelsDatabase;
    /// The scene's page manager.
    Engine::Ref<UIController> uiController;

    /// The one controller, or null.
    static GameController* Instance();
    /// Index of the level being played; it keeps growing past the last level, which repeats the levels.
    static int32_t CurrentLevelIndex();
    static void SetCurrentLevelIndex(int32_t value);

    /// Loads the level of the current index and shows the main menu over it.
    void LoadGame();
    /// Starts play on the loaded level: the main menu gives way to the game page.
    void StartGame();
    /// The level was won with a number of stars: on to the next index and the level complete page.
    void LevelComplete(int32_t starsAmount);
    /// The level was lost: the level failed page over the game page.
    void LevelFailed();

protected:
    void OnCreated() override;
    void Start() override;

private:
    Engine::Ref<LevelController> levelController;
    Engine::Ref<CurrenciesController> currenciesController;
    Engine::Ref<UIMainMenu> mainMenu;
};

} // namespace Velora::Tidewatch
