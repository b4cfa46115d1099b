#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/levels/LevelsDatabase.h"

#include <cstdint>

namespace Velora::Tidewatch {

class LevelController;

/// Moves the player from level to level: loads the level of the current index, starts play and takes
/// the outcome of each level. One sits on the game scene's controller object, beside the level
/// controller.
class GameController : public Engine::Component {
public:
    /// Every level, in play order, and the template of each item kind.
    LevelsDatabase levelsDatabase;

    /// The one controller, or null.
    static GameController* Instance();
    /// Index of the level being played; it keeps growing past the last level, which repeats the levels.
    static int32_t CurrentLevelIndex();
    static void SetCurrentLevelIndex(int32_t value);

    /// Loads the level of the current index and shows the main menu over it.
    void LoadGame();
    /// Starts play on the loaded level: the main menu gives way to the game page.
    void StartGame();
    /// The level was won with a number of stars: on to the next index.
    void LevelComplete(int32_t starsAmount);
    /// The level was lost.
    void LevelFailed();

protected:
    void OnCreated() override;
    void Start() override;

private:
    Engine::Ref<LevelController> levelController;
};

} // namespace Velora::Tidewatch
